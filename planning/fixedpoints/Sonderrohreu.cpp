#include "Sonderrohreu.h"

Tsonderrohre* sonderrohre = nullptr;

Tsonderrohre::Tsonderrohre()
{
    setObjectName(QStringLiteral("sonderrohre"));
    setCaption(QStringLiteral("Sonderrohre"));
    setClientWidth(600);
    setClientHeight(400);
}
