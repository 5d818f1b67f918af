#include "zelmoredit.h"

#include "ComCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"

FormRef<Tzelmoredit> zelmoredit;

Tzelmoredit::Tzelmoredit()
{
    setObjectName(QStringLiteral("zelmoredit"));
    setCaption(QStringLiteral("PontixEditor"));
    setClientWidth(500);
    setClientHeight(400);

    MainMenu1 = new TMainMenu(this);
    Datei1 = new TMenuItem();
    Datei1->setCaption(QStringLiteral("Datei"));
    MainMenu1->Items()->Add(Datei1);
    Beenden1 = new TMenuItem();
    Beenden1->setObjectName(QStringLiteral("Beenden1"));
    Beenden1->setCaption(QStringLiteral("Beenden"));
    Datei1->Add(Beenden1);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAlign(alTop);
    ToolBar1->setHeight(26);
    ToolBar1->setMenu(MainMenu1);

    FontName = new TComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setText(QStringLiteral("Arial"));
    FontName->setBounds(4, 28, 160, 22);
    FontSize = new TComboBox(this);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setText(QStringLiteral("10"));
    FontSize->setBounds(168, 28, 50, 22);

    RichEdit1 = new TMemo(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setScrollBars(ssBoth);
    RichEdit1->setBounds(4, 54, 492, 342);

    Beenden1->OnClick = [this](TObject* s) { Beenden1Click(s); };
}

void Tzelmoredit::Beenden1Click(TObject*)
{
    Close();
}
