#pragma once
// The catalogue program's menu and its one catalogue connection and query.
#include "Forms.h"

class TADOConnection;
class TADOQuery;
class TMainMenu;
class TMenuItem;

class TDataModule1 : public TForm {
public:
    TDataModule1();
    ~TDataModule1() override;

    TMainMenu* MainMenu1;
    TMenuItem *Datei1, *Beenden1, *Hilfe1, *Info1;
    TADOConnection* ADOConnection_ZEI;
    TADOQuery* ADOQuery_ZEI_AL;

    void Beenden1Click(TObject* Sender);
    void Info1Click(TObject* Sender);
};

extern TDataModule1* DataModule1;
