#include "projektzwischen.h"

Tprojektzwischen* projektzwischen = nullptr;

Tprojektzwischen::Tprojektzwischen()
{
    setObjectName(QStringLiteral("projektzwischen"));
    setCaption(QStringLiteral("Projekt"));
    setClientWidth(600);
    setClientHeight(520);
}
