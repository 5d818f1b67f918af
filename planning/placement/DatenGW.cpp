#include "DatenGW.h"

TDatenmodul_GW* Datenmodul_GW = nullptr;

TDatenmodul_GW::TDatenmodul_GW()
{
    setObjectName(QStringLiteral("Datenmodul_GW"));
    setCaption(QStringLiteral("Auswahl Gewindestange"));
    setClientWidth(600);
    setClientHeight(450);
}
