#include "DatenSS.h"

TDatenmodul_ST* Datenmodul_ST = nullptr;

TDatenmodul_ST::TDatenmodul_ST()
{
    setObjectName(QStringLiteral("Datenmodul_ST"));
    setCaption(QStringLiteral("Auswahl Stützstrebe"));
    setClientWidth(600);
    setClientHeight(450);
}
