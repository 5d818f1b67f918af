#include "projektUBogen.h"

TprojektUBogen* projektUBogen = nullptr;

TprojektUBogen::TprojektUBogen()
{
    setObjectName(QStringLiteral("projektUBogen"));
    setCaption(QStringLiteral("Projekt U-Bogen"));
    setClientWidth(600);
    setClientHeight(520);
}
