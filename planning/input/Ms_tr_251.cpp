#include "Ms_tr_251.h"

Ttraeger10251* traeger10251 = nullptr;

Ttraeger10251::Ttraeger10251()
{
    setObjectName(QStringLiteral("traeger10251"));
    setCaption(QStringLiteral("I Profil DIN 1025"));
    setClientWidth(500);
    setClientHeight(400);
}
