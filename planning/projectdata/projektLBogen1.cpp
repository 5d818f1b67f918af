#include "projektLBogen1.h"

TprojektLBogen1* projektLBogen1 = nullptr;

TprojektLBogen1::TprojektLBogen1()
    : TFixedPointHeader(2, "projektLBogen1", QStringLiteral("Projektangaben"), "Speichern3")
{
}
