/*
 * Builds the program's menu and the read-only catalogue connection with its query. The connection
 * gets no file here: the main window sets the path and opens it when it starts. The menu commands
 * act on the main window, closing it or showing the info box through it.
 */
#include "DataModule1.h"

#include "ADODB.h"
#include "HMkatalog.h"
#include "InfoBox.h"
#include "Menus.h"

TDataModule1* DataModule1 = nullptr;

TDataModule1::TDataModule1()
{
    setObjectName(QStringLiteral("DataModule1"));
    MainMenu1 = new TMainMenu(this);
    auto item = [](TMenuItem* parent, const char* name, const QString& caption) {
        auto* m = new TMenuItem(parent);
        m->setObjectName(QLatin1String(name));
        m->setCaption(caption);
        parent->Add(m);
        return m;
    };
    Datei1 = item(MainMenu1->Items(), "Datei1", QStringLiteral("&Datei"));
    Beenden1 = item(Datei1, "Beenden1", QStringLiteral("&Beenden"));
    Hilfe1 = item(MainMenu1->Items(), "Hilfe1", QStringLiteral("&Hilfe"));
    Info1 = item(Hilfe1, "Info1", QStringLiteral("&Info"));
    Beenden1->OnClick = [this](TObject* s) { Beenden1Click(s); };
    Info1->OnClick = [this](TObject* s) { Info1Click(s); };

    // The catalogue is shared by all programs of the installation: this
    // viewer only ever reads it.
    ADOConnection_ZEI = new TADOConnection();
    ADOConnection_ZEI->LoginPrompt = false;
    ADOConnection_ZEI->setReadOnly(true);
    ADOQuery_ZEI_AL = new TADOQuery(ADOConnection_ZEI);
}

TDataModule1::~TDataModule1()
{
    // The query was made on the connection, so it goes first.
    delete ADOQuery_ZEI_AL;
    delete ADOConnection_ZEI;
}

void TDataModule1::Beenden1Click(TObject*)
{
    // The window pointers start as null, and the menu can exist before the windows do.
    if (HMkatalog)
        HMkatalog->Close();
}

void TDataModule1::Info1Click(TObject*)
{
    // Shown through the main window, which activates itself again once the box is closed.
    if (HMkatalog && InfoBox)
        HMkatalog->show_own_window(InfoBox);
}
