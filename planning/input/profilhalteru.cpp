#include "profilhalteru.h"

Tprofilhalter* profilhalter = nullptr;

Tprofilhalter::Tprofilhalter()
{
    setObjectName(QStringLiteral("profilhalter"));
    setCaption(QStringLiteral("Profilhalter"));
    setClientWidth(500);
    setClientHeight(400);
}
