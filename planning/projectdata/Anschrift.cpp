#include "Anschrift.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

TAnschrift* Anschrift = nullptr;

TAnschrift::TAnschrift()
{
    setObjectName(QStringLiteral("Anschrift"));
    setCaption(QStringLiteral("Anschrift"));
    setClientWidth(500);
    setClientHeight(400);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setBounds(8, 8, 160, 80);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setBounds(174, 8, 110, 22);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void TAnschrift::Button1Click(TObject*)
{
    // puts the chosen sender block into the print options
}
