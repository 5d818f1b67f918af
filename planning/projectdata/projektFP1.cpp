#include "projektFP1.h"

FormRef<TprojektFP1> projektFP1;

TprojektFP1::TprojektFP1()
    : TFixedPointHeader(5, "projektFP1", QStringLiteral("Projektangaben"), "SpeichernFP")
{
}
