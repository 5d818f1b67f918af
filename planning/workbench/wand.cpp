#include "wand.h"

Twand* wand = nullptr;

Twand::Twand()
{
    setObjectName(QStringLiteral("wand"));
    setCaption(QStringLiteral("Wand"));
    setClientWidth(400);
    setClientHeight(220);
}
