#include "projektaxial1.h"

FormRef<Tprojektaxial1> projektaxial1;

Tprojektaxial1::Tprojektaxial1()
    : TFixedPointHeader(4, "projektaxial1", QStringLiteral("Projektangaben"), "Speichernaxial")
{
}
