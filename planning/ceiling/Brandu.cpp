#include "Brandu.h"

Tbrand* brand = nullptr;

Tbrand::Tbrand()
{
    setObjectName(QStringLiteral("brand"));
    setCaption(QStringLiteral("Berechnung für den Brandfall"));
    setClientWidth(600);
    setClientHeight(450);
}
