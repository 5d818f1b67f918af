#include "Bauteil1a.h"

TBauteil1a* Bauteil1a = nullptr;

TBauteil1a::TBauteil1a()
{
    setObjectName(QStringLiteral("Bauteil1a"));
    setCaption(QStringLiteral("Kraft eingeben"));
    setClientWidth(500);
    setClientHeight(400);
}
