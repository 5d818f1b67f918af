#include "Pu_anpassenu.h"

#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "StdCtrls.h"

Tpu_anpassen* pu_anpassen = nullptr;

Tpu_anpassen::Tpu_anpassen()
{
    setObjectName(QStringLiteral("pu_anpassen"));
    setCaption(QStringLiteral("Portal / U-Joch"));
    setClientWidth(800);
    setClientHeight(600);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setHeight(28);
    ToolBar1->setAlign(alTop);

    ToolButton1 = new TToolButton(ToolBar1);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));

    ToolButton2 = new TToolButton(ToolBar1);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));

    ToolButton3 = new TToolButton(ToolBar1);
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));

    ToolButton5 = new TToolButton(ToolBar1);
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));

    ToolButton6 = new TToolButton(ToolBar1);
    ToolButton6->setObjectName(QStringLiteral("ToolButton6"));

    ToolButton7 = new TToolButton(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));

    ToolButton8 = new TToolButton(ToolBar1);
    ToolButton8->setObjectName(QStringLiteral("ToolButton8"));

    CategoryPanelGroup1 = new TCategoryPanelGroup(this);
    CategoryPanelGroup1->setObjectName(QStringLiteral("CategoryPanelGroup1"));
    CategoryPanelGroup1->setBounds(0, 28, 260, 560);

    CategoryPanel1 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel1->setObjectName(QStringLiteral("CategoryPanel1"));

    CategoryPanel2 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel2->setObjectName(QStringLiteral("CategoryPanel2"));

    CategoryPanel3 = new TCategoryPanel(CategoryPanelGroup1);
    CategoryPanel3->setObjectName(QStringLiteral("CategoryPanel3"));

    CheckBox1 = new TCheckBox(CategoryPanel1->client());
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    CheckBox2 = new TCheckBox(CategoryPanel1->client());
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));

    CheckBox3 = new TCheckBox(CategoryPanel1->client());
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));

    CheckBox4 = new TCheckBox(CategoryPanel2->client());
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));

    CheckBox5 = new TCheckBox(CategoryPanel2->client());
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));

    CheckBox6 = new TCheckBox(CategoryPanel2->client());
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
}
