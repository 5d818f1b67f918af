#pragma once
// Data module of the working, project-book and catalogue databases: every
// connection and query of the program, the report object with its user
// data sets, and the file dialogs of the fixed-point project files.
#include "Forms.h"
#include "UndoJournal.h"

#include <QString>

#include <memory>

class Report;
class TADOConnection;
class TADOQuery;
class TDataSet;
class TDataSource;
class TOpenDialog;
class TSaveDialog;
class UserDataSet;

class TDataModule1 : public TForm {
public:
    TDataModule1();
    ~TDataModule1() override;

    TADOConnection* ADOConnection_BE;
    TADOConnection* ADOConnection_KR;
    TADOConnection* ADOConnection_SK;
    TADOConnection* ADOConnection_PRO;
    TADOConnection* ADOConnection_SM;

    TADOQuery* ADOQuery_BE_ohne;
    TADOQuery* ADOQuery_BE_ohne1;
    TADOQuery* ADOQuery_BE_ABSCHN;
    TADOQuery* ADOQuery_BE_KRAFT;
    TADOQuery* ADOQuery_BE_QK;
    TADOQuery* ADOQuery_BE_TROP;
    TADOQuery* ADOQuery_BE_AD;
    TADOQuery* ADOQuery_SK_NC;
    TADOQuery* ADOQuery_SK_I1025;
    TADOQuery* ADOQuery_SK_Rohr;
    TADOQuery* ADOQuery_SK_ST;
    TADOQuery* ADOQuery_SK_AK;
    TADOQuery* ADOQuery_SK_WK;
    TADOQuery* ADOQuery_SK_SK;
    TADOQuery* ADOQuery_SK_SMD;
    TADOQuery* ADOQuery_SK_WBD;
    TADOQuery* ADOQuery_SK_GW;
    TADOQuery* ADOQuery_SK_SU;
    TADOQuery* ADOQuery_SK_MS03;
    TADOQuery* ADOQuery_SK_MS05;
    TADOQuery* ADOQuery_SK_FDS;
    TADOQuery* ADOQuery_SK_DM;
    TADOQuery* ADOQuery_SK_TS;
    TADOQuery* ADOQuery_SM;
    TADOQuery* ADOQuery_TPT;

    TDataSource* ADODataSource_BE_ohne;
    TDataSource* ADODataSource_BE_ohne1;
    TDataSource* ADODataSource_BE_ABSCHN;
    TDataSource* ADODataSource_BE_KRAFT;
    TDataSource* ADODataSource_BE_QK;
    TDataSource* ADODataSource_BE_TROP;
    TDataSource* ADODataSource_BE_AD;
    TDataSource* ADODataSource_SK_NC;
    TDataSource* ADODataSource_SK_I1025;
    TDataSource* ADODataSource_SK_Rohr;
    TDataSource* ADODataSource_SK_ST;
    TDataSource* ADODataSource_SK_AK;
    TDataSource* ADODataSource_SK_WK;
    TDataSource* ADODataSource_SK_SK;
    TDataSource* ADODataSource_SK_SMD;
    TDataSource* ADODataSource_SK_WBD;
    TDataSource* ADODataSource_SK_GW;
    TDataSource* ADODataSource_SK_SU;
    TDataSource* ADODataSource_SK_MS03;
    TDataSource* ADODataSource_SK_MS05;
    TDataSource* ADODataSource_SK_FDS;
    TDataSource* ADODataSource_SK_DM;
    TDataSource* ADODataSource_SK_TS;
    TDataSource* ADODataSource_SM;
    TDataSource* ADODataSource_TPT;

    // The one report object; every report command loads its template first.
    Report* frxReport1;
    // The user data sets by name (UserPage2_1 ... frxUser_PUTrastel_anker).
    UserDataSet& userDataSet(const QString& name);

    TOpenDialog* OpenDialog1;
    TSaveDialog* SaveDialog1;
    TOpenDialog* OpenDialog2;
    TSaveDialog* SaveDialog2;
    TOpenDialog* OpenDialog3;
    TSaveDialog* SaveDialog3;
    TOpenDialog* OpenDialog4;
    TSaveDialog* SaveDialog4;

    // Points every connection of both modules at the databases in the data
    // folder (the per-user copies) and connects the ones that start
    // connected; KR and SM connect when one of their queries opens.
    void setConnectionStrings(const QString& dataFolder);

    // Copies the record about to be deleted into the undo table.
    void ADOQuery_BE_ohneBeforeDelete(TDataSet* DataSet);

    // The user's steps on the element table, for the undo command.
    element_undo::Journal undoJournal;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

extern FormRef<TDataModule1> DataModule1;
