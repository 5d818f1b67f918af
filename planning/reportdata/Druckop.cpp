#include "Druckop.h"

#include "Anschrift.h"
#include "Buttons.h"
#include "StdCtrls.h"

Tdruckoption* druckoption = nullptr;

Tdruckoption::Tdruckoption()
{
    setObjectName(QStringLiteral("druckoption"));
    setCaption(QStringLiteral("Einstellungen Absender"));
    setClientWidth(500);
    setClientHeight(420);

    Memo2 = new TMemo(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setBounds(8, 8, 180, 80);

    SpeedButton1 = new TSpeedButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCaption(QStringLiteral("Logo"));
    SpeedButton1->setBounds(194, 8, 32, 28);

    SpeedButton2 = new TSpeedButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setCaption(QStringLiteral("Speichern + Beenden"));
    SpeedButton2->setBounds(232, 8, 32, 28);

    RadioButton1 = new TRadioButton(this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setBounds(270, 8, 110, 22);

    RadioButton2 = new TRadioButton(this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setCaption(QStringLiteral("Zelmor - Anschrift"));
    RadioButton2->setBounds(8, 94, 110, 22);

    CheckBox6 = new TCheckBox(this);
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
    CheckBox6->setBounds(124, 94, 200, 21);

    CheckBox7 = new TCheckBox(this);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox7->setBounds(8, 122, 200, 21);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Ändern"));
    Button1->setBounds(214, 122, 110, 22);

    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void Tdruckoption::SpeedButton2Click(TObject*)
{
    // writes the sender template and closes
}

void Tdruckoption::Button1Click(TObject*)
{
    if (Anschrift) Anschrift->ShowModal();
}
