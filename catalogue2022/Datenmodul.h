#pragma once
// The catalogue data module: the main window's menu, the tool-bar pictures,
// the catalogue connection and the one query every category loader uses.
#include "ADODB.h"
#include "Controls.h"

#include <QObject>

class TForm;
class TImageList;
class TMainMenu;
class TMenuItem;
class TDataSource;

class TDataModule1 : public QObject {
public:
    // The menu belongs to the main window, which shows it.
    explicit TDataModule1(TForm* mainWindow);
    ~TDataModule1() override;

    TMainMenu* MainMenu1;
    TMenuItem* Datei1;
    TMenuItem* Beenden1;
    TMenuItem* Hilfe1;
    TImageList* ImageList1;
    TADOConnection* ADOConnection1;
    TADOQuery* ADOQuery1;
    TDataSource* DataSource1;   // no control is bound to it

    void Beenden1Click(TObject* Sender);

private:
    TForm* mainWindow_;
};

extern TDataModule1* DataModule1;
