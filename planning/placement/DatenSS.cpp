#include "DatenSS.h"
#include "StdCtrls.h"

#include "Buttons.h"

TDatenmodul_ST* Datenmodul_ST = nullptr;

TDatenmodul_ST::TDatenmodul_ST()
{
    setObjectName(QStringLiteral("Datenmodul_ST"));
    setCaption(QStringLiteral("Auswahl Stützstrebe"));
    setClientWidth(600);
    setClientHeight(450);

    Lage = new TSpeedButton(this);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setBounds(8, 408, 32, 32);
    Edit6 = make_control<TEdit>(this, "Edit6", 8, 8, 110, 22);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 48, 410, 110, 30);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
}

void TDatenmodul_ST::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TDatenmodul_ST::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}
