#include "Lageru.h"

TLager* Lager = nullptr;

TLager::TLager()
{
    setObjectName(QStringLiteral("Lager"));
    setCaption(QStringLiteral("Lager"));
    setClientWidth(400);
    setClientHeight(300);
}
