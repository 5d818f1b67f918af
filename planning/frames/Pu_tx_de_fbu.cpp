#include "Pu_tx_de_fbu.h"

#include "CategoryPanels.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

TPU_TX_DE_FB* PU_TX_DE_FB = nullptr;

TPU_TX_DE_FB::TPU_TX_DE_FB()
{
    setObjectName(QStringLiteral("PU_TX_DE_FB"));
    setCaption(QStringLiteral("Portal"));
    setClientWidth(700);
    setClientHeight(500);

    Edit4 = new TEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setText(QStringLiteral("0"));
    Edit4->setBounds(124, 8, 110, 22);

    Edit5 = new TEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setText(QStringLiteral("1000"));
    Edit5->setBounds(8, 8, 110, 22);

    Edit_EB1 = new TEdit(this);
    Edit_EB1->setObjectName(QStringLiteral("Edit_EB1"));
    Edit_EB1->setText(QStringLiteral("0"));
    Edit_EB1->setBounds(124, 8, 110, 22);

    Edit_EB2 = new TEdit(this);
    Edit_EB2->setObjectName(QStringLiteral("Edit_EB2"));
    Edit_EB2->setText(QStringLiteral("0"));
    Edit_EB2->setBounds(240, 8, 110, 22);

    Edit_EB3 = new TEdit(this);
    Edit_EB3->setObjectName(QStringLiteral("Edit_EB3"));
    Edit_EB3->setText(QStringLiteral("0"));
    Edit_EB3->setBounds(356, 8, 110, 22);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setBounds(472, 8, 110, 22);

    Button2 = new TButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setBounds(8, 36, 110, 22);

    CategoryPanelGroup1 = new TCategoryPanelGroup(this);
    CategoryPanelGroup1->setObjectName(QStringLiteral("CategoryPanelGroup1"));
    CategoryPanelGroup1->setBounds(300, 0, 400, 500);

    CategoryPanel1 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel1->setObjectName(QStringLiteral("CategoryPanel1"));

    CategoryPanel2 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel2->setObjectName(QStringLiteral("CategoryPanel2"));

    CategoryPanel3 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel3->setObjectName(QStringLiteral("CategoryPanel3"));

    CategoryPanel4 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel4->setObjectName(QStringLiteral("CategoryPanel4"));

    CategoryPanel5 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel5->setObjectName(QStringLiteral("CategoryPanel5"));

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setBounds(8, 64, 286, 430);

    Panel13 = new TPanel(this);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    Panel13->setColor(clBlack);
    Panel13->setBounds(124, 36, 40, 22);
    Panel13->setVisible(false);

    TRadioGroup** choices[3] = {&RadioGroup4, &RadioGroup3, &RadioGroup2};
    const char* names[3] = {"RadioGroup4", "RadioGroup3", "RadioGroup2"};
    for (int i = 0; i < 3; ++i) {
        TRadioGroup* g = new TRadioGroup(this);
        g->setObjectName(QLatin1String(names[i]));
        g->setBounds(170 + 42 * i, 36, 40, 22);
        g->items().Add(QStringLiteral("1"));
        g->items().Add(QStringLiteral("2"));
        g->setItemIndex(0);
        g->setVisible(false);
        *choices[i] = g;
    }
    Timer2 = new TTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setEnabled(false);
}
