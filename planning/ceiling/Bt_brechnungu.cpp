#include "Bt_brechnungu.h"

TBT_berechnung* BT_berechnung = nullptr;

TBT_berechnung::TBT_berechnung()
{
    setObjectName(QStringLiteral("BT_berechnung"));
    setCaption(QStringLiteral("Belastung - Zelmor Bauteile"));
    setClientWidth(600);
    setClientHeight(400);
}
