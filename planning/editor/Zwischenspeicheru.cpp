#include "Zwischenspeicheru.h"

Tzwspeicher* zwspeicher = nullptr;

Tzwspeicher::Tzwspeicher()
{
    setObjectName(QStringLiteral("zwspeicher"));
    setCaption(QStringLiteral("zwspeicher"));
    setClientWidth(700);
    setClientHeight(500);
}
