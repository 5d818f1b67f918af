#include "DatenSO.h"

TDatenmodul_So* Datenmodul_So = nullptr;

TDatenmodul_So::TDatenmodul_So()
{
    setObjectName(QStringLiteral("Datenmodul_So"));
    setCaption(QStringLiteral("Auswahl Sonderträger"));
    setClientWidth(500);
    setClientHeight(400);
}
