#include "Abkuerzung.h"

Tetc* etc = nullptr;

Tetc::Tetc()
{
    setObjectName(QStringLiteral("etc"));
    setCaption(QStringLiteral("Abkürzungen"));
    setClientWidth(700);
    setClientHeight(500);
}
