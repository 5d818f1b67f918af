#include "DatenTrastel.h"

#include "Buttons.h"
#include "StdCtrls.h"

TdatenmodulTrastel* datenmodulTrastel = nullptr;

TdatenmodulTrastel::TdatenmodulTrastel()
{
    setObjectName(QStringLiteral("datenmodulTrastel"));
    setCaption(QStringLiteral("Auswahl Trastel"));
    setClientWidth(600);
    setClientHeight(450);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn1->setBounds(8, 410, 110, 30);
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };

    Lage = new TSpeedButton(this);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setBounds(8, 370, 32, 32);

    Edit2 = new TEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setText(QStringLiteral("0"));
    Edit2->setBounds(48, 374, 80, 22);
}

void TdatenmodulTrastel::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
