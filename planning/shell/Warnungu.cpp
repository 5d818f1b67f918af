#include "Warnungu.h"

#include "StdCtrls.h"

TWarnung* Warnung = nullptr;

TWarnung::TWarnung()
{
    setObjectName(QStringLiteral("Warnung"));
    setCaption(QStringLiteral("Warnung!"));
    setClientWidth(300);
    setClientHeight(140);

    Label1 = new TLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBounds(8, 8, 140, 17);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("OK"));
    Button1->setBounds(154, 8, 110, 22);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TWarnung::Button1Click(TObject*)
{
    Close();
}

void TWarnung::FormActivate(TObject*)
{
    // fetches the caption in the current language
}
