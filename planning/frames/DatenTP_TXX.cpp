#include "DatenTP_TXX.h"

TDatenmodul_TPTXX* Datenmodul_TPTXX = nullptr;

TDatenmodul_TPTXX::TDatenmodul_TPTXX()
{
    setObjectName(QStringLiteral("Datenmodul_TPTXX"));
    setCaption(QStringLiteral("Auswahl Profil"));
    setClientWidth(600);
    setClientHeight(450);
}
