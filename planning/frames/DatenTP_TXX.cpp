#include "DatenTP_TXX.h"

TDatenmodul_TPTXX* Datenmodul_TPTXX = nullptr;

TDatenmodul_TPTXX::TDatenmodul_TPTXX()
{
    setObjectName(QStringLiteral("Datenmodul_TPTXX"));
    setCaption(QStringLiteral("Auswahl Profil"));
    setClientWidth(600);
    setClientHeight(450);
}

void TDatenmodul_TPTXX::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}
