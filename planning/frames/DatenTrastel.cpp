#include "DatenTrastel.h"

TdatenmodulTrastel* datenmodulTrastel = nullptr;

TdatenmodulTrastel::TdatenmodulTrastel()
{
    setObjectName(QStringLiteral("datenmodulTrastel"));
    setCaption(QStringLiteral("Auswahl Trastel"));
    setClientWidth(600);
    setClientHeight(450);
}
