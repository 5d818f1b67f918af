#include "zelmoradresse.h"

Tzelmoradresse* zelmoradresse = nullptr;

Tzelmoradresse::Tzelmoradresse()
{
    setObjectName(QStringLiteral("zelmoradresse"));
    setCaption(QStringLiteral("zelmoradresse"));
    setClientWidth(500);
    setClientHeight(400);
}
