#include "DatenFDG.h"

TDatenmodul_FDG* Datenmodul_FDG = nullptr;

TDatenmodul_FDG::TDatenmodul_FDG()
{
    setObjectName(QStringLiteral("Datenmodul_FDG"));
    setCaption(QStringLiteral("Auswahl Frei definierte Stütze"));
    setClientWidth(500);
    setClientHeight(400);
}
