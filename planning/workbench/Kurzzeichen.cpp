#include "Kurzzeichen.h"

#include "StdCtrls.h"

TKurzzeichen* Kurzzeichen = nullptr;

TKurzzeichen::TKurzzeichen()
{
    setObjectName(QStringLiteral("Kurzzeichen"));
    setCaption(QStringLiteral("Parameter für Bauteil"));
    setClientWidth(400);
    setClientHeight(220);

    Edit6 = new TEdit(this);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setText(QStringLiteral("0"));
    Edit6->setBounds(8, 8, 110, 22);

    Edit3 = new TEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setBounds(8, 40, 110, 22);

    Edit4 = new TEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setBounds(124, 40, 226, 22);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("OK"));
    Button1->setBounds(124, 8, 110, 22);

    Button2 = new TButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("&Abbrechen"));
    Button2->setBounds(240, 8, 110, 22);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
}

void TKurzzeichen::Button1Click(TObject*)
{
    // normalises the label number and closes
}

void TKurzzeichen::Button2Click(TObject*)
{
    // normalises the label number and closes
}
