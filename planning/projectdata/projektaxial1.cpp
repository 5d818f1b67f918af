#include "projektaxial1.h"

Tprojektaxial1* projektaxial1 = nullptr;

Tprojektaxial1::Tprojektaxial1()
    : TFixedPointHeader(4, "projektaxial1", QStringLiteral("Projektangaben"), "Speichernaxial")
{
}
