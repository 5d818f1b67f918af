#include "projektFP1.h"

TprojektFP1* projektFP1 = nullptr;

TprojektFP1::TprojektFP1()
    : TFixedPointHeader(5, "projektFP1", QStringLiteral("Projektangaben"), "SpeichernFP")
{
}
