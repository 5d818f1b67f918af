#pragma once
// Data module of the catalogue queries of the drawings, the recalculation
// and the fixed points.
#include "Forms.h"

#include <memory>

class TADOConnection;
class TADOQuery;
class TDataSource;

class TDataModule2 : public TForm {
public:
    TDataModule2();
    ~TDataModule2() override;

    TADOConnection* ADOConnection_ZEI;
    TADOQuery* ADOQuery_ZEI;
    TADOQuery* ADOQuery_ZEI_AL;
    TADOQuery* ADOQuery_ZEI_FPS;
    // The fire case's reduction factors, on a query of their own: its rows
    // stay with it from run to run while the table is unchanged.
    TADOQuery* ADOQuery_ZEI_ABMIND;
    TDataSource* ADODataSource_ZEI;
    TDataSource* ADODataSource_ZEI_AL;
    TDataSource* ADODataSource_ZEI_FPS;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

extern FormRef<TDataModule2> DataModule2;
