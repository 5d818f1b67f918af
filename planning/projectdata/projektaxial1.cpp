#include "projektaxial1.h"

Tprojektaxial1* projektaxial1 = nullptr;

Tprojektaxial1::Tprojektaxial1()
{
    setObjectName(QStringLiteral("projektaxial1"));
    setCaption(QStringLiteral("Projekt Axialkompensator"));
    setClientWidth(600);
    setClientHeight(520);
}
