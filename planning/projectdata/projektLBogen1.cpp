#include "projektLBogen1.h"

FormRef<TprojektLBogen1> projektLBogen1;

TprojektLBogen1::TprojektLBogen1()
    : TFixedPointHeader(2, "projektLBogen1", QStringLiteral("Projektangaben"), "Speichern3")
{
}
