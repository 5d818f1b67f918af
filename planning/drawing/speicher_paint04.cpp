#include "speicher_paint04.h"

Tspeicher_paint04* speicher_paint04 = nullptr;

Tspeicher_paint04::Tspeicher_paint04()
{
    setObjectName(QStringLiteral("speicher_paint04"));
    setCaption(QStringLiteral("speicher_paint04"));
    setClientWidth(400);
    setClientHeight(300);
}
