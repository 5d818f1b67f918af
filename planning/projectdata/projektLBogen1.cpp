#include "projektLBogen1.h"

TprojektLBogen1* projektLBogen1 = nullptr;

TprojektLBogen1::TprojektLBogen1()
{
    setObjectName(QStringLiteral("projektLBogen1"));
    setCaption(QStringLiteral("Projekt L-Bogen"));
    setClientWidth(600);
    setClientHeight(520);
}
