#include "Stwrohru.h"

TSTWRohre* STWRohre = nullptr;

TSTWRohre::TSTWRohre()
{
    setObjectName(QStringLiteral("STWRohre"));
    setCaption(QStringLiteral("Rohrstützweite"));
    setClientWidth(600);
    setClientHeight(400);
}
