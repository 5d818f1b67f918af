#include "Eing_ms.h"

TEingMS* EingMS = nullptr;

TEingMS::TEingMS()
{
    setObjectName(QStringLiteral("EingMS"));
    setCaption(QStringLiteral("Länge"));
    setClientWidth(300);
    setClientHeight(150);
}
