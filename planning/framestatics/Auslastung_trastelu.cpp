#include "Auslastung_trastelu.h"

Tauslastung_trastel* auslastung_trastel = nullptr;

Tauslastung_trastel::Tauslastung_trastel()
{
    setObjectName(QStringLiteral("auslastung_trastel"));
    setCaption(QStringLiteral("Auslastung"));
    setClientWidth(700);
    setClientHeight(500);
}
