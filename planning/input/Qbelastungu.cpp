#include "Qbelastungu.h"

Tqbelastung* qbelastung = nullptr;

Tqbelastung::Tqbelastung()
{
    setObjectName(QStringLiteral("qbelastung"));
    setCaption(QStringLiteral("Auswahl Streckenlast"));
    setClientWidth(400);
    setClientHeight(300);
}
