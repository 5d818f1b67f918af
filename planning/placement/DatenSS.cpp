#include "DatenSS.h"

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
}

void TDatenmodul_ST::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
