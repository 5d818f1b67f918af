#include "zelmorbild.h"

#include "ComCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

Tzelmorbild* zelmorbild = nullptr;

Tzelmorbild::Tzelmorbild()
{
    setObjectName(QStringLiteral("zelmorbild"));
    setCaption(QStringLiteral("Projektbild"));
    setClientWidth(600);
    setClientHeight(450);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setHeight(28);
    ToolBar1->setAlign(alTop);

    ToolButton1 = new TToolButton(ToolBar1);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton1->setCaption(QStringLiteral("Neu"));

    CheckBox1 = new TCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setBounds(8, 8, 200, 21);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(214, 8, 110, 22);

    Edit_H = new TEdit(this);
    Edit_H->setObjectName(QStringLiteral("Edit_H"));
    Edit_H->setBounds(330, 8, 110, 22);

    Edit_W = new TEdit(this);
    Edit_W->setObjectName(QStringLiteral("Edit_W"));
    Edit_W->setBounds(446, 8, 110, 22);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(8, 36, 48, 32);
    Image1->setVisible(false);

    Image2 = new TImage(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setBounds(62, 36, 48, 32);
    Image2->setVisible(false);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSimplePanel(true);
    StatusBar1->setBounds(116, 36, 200, 20);
}
