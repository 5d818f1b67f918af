#include "speicher_paint01.h"

Tspeicher_paint01* speicher_paint01 = nullptr;

Tspeicher_paint01::Tspeicher_paint01()
{
    setObjectName(QStringLiteral("speicher_paint01"));
    setCaption(QStringLiteral("speicher_paint01"));
    setClientWidth(400);
    setClientHeight(300);
}
