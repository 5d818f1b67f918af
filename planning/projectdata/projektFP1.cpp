#include "projektFP1.h"

TprojektFP1* projektFP1 = nullptr;

TprojektFP1::TprojektFP1()
{
    setObjectName(QStringLiteral("projektFP1"));
    setCaption(QStringLiteral("Projekt Festpunkt"));
    setClientWidth(600);
    setClientHeight(520);
}
