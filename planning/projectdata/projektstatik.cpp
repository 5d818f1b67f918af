#include "projektstatik.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

Tprojektstatik* projektstatik = nullptr;

Tprojektstatik::Tprojektstatik()
{
    setObjectName(QStringLiteral("projektstatik"));
    setCaption(QStringLiteral("Projekt"));
    setClientWidth(600);
    setClientHeight(520);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(8, 8, 110, 22);

    Edit1a = new TEdit(this);
    Edit1a->setObjectName(QStringLiteral("Edit1a"));
    Edit1a->setBounds(124, 8, 110, 22);

    Edit2 = new TEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setBounds(240, 8, 110, 22);

    Memo10 = new TMemo(this);
    Memo10->setObjectName(QStringLiteral("Memo10"));
    Memo10->setBounds(356, 8, 180, 80);

    Memo12 = new TMemo(this);
    Memo12->setObjectName(QStringLiteral("Memo12"));
    Memo12->setBounds(8, 94, 180, 80);

    Memo13 = new TMemo(this);
    Memo13->setObjectName(QStringLiteral("Memo13"));
    Memo13->setBounds(194, 94, 180, 80);

    Memo1a = new TMemo(this);
    Memo1a->setObjectName(QStringLiteral("Memo1a"));
    Memo1a->setBounds(380, 94, 180, 80);

    Memo7 = new TMemo(this);
    Memo7->setObjectName(QStringLiteral("Memo7"));
    Memo7->setBounds(8, 180, 180, 80);

    Memo6 = new TMemo(this);
    Memo6->setObjectName(QStringLiteral("Memo6"));
    Memo6->setBounds(194, 180, 180, 80);

    Memo5 = new TMemo(this);
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setBounds(380, 180, 180, 80);

    MemoX = new TMemo(this);
    MemoX->setObjectName(QStringLiteral("MemoX"));
    MemoX->setBounds(8, 266, 180, 80);
    MemoX->setVisible(false);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QStringLiteral(""));
    Panel1->setBounds(194, 266, 110, 22);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setHeight(28);
    ToolBar1->setAlign(alTop);

    ToolButton3 = new TToolButton(ToolBar1);
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    ToolButton3->setVisible(false);

    ToolButton4 = new TToolButton(ToolBar1);
    ToolButton4->setObjectName(QStringLiteral("ToolButton4"));

    ToolButton7 = new TToolButton(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));

    ToolButton8 = new TToolButton(ToolBar1);
    ToolButton8->setObjectName(QStringLiteral("ToolButton8"));

    ToolButton7->OnClick = [this](TObject* s) { ToolButton7Click(s); };
}

void Tprojektstatik::ToolButton7Click(TObject*)
{
    // takes the project from the project book
}
