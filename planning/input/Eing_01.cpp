#include "Eing_01.h"

TEingabe01* Eingabe01 = nullptr;

TEingabe01::TEingabe01()
{
    setObjectName(QStringLiteral("Eingabe01"));
    setCaption(QStringLiteral("Auswahl Kraft"));
    setClientWidth(360);
    setClientHeight(200);
}
