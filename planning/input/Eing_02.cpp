#include "Eing_02.h"

TEingabe02* Eingabe02 = nullptr;

TEingabe02::TEingabe02()
{
    setObjectName(QStringLiteral("Eingabe02"));
    setCaption(QStringLiteral("Änderung Kraft"));
    setClientWidth(360);
    setClientHeight(200);
}
