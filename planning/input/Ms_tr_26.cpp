#include "Ms_tr_26.h"

Ttraeger1026* traeger1026 = nullptr;

Ttraeger1026::Ttraeger1026()
{
    setObjectName(QStringLiteral("traeger1026"));
    setCaption(QStringLiteral("U Formstahl DIN 1026"));
    setClientWidth(500);
    setClientHeight(400);
}
