#include "Speicher_trastelu.h"

Tspeicher_Trastel* speicher_Trastel = nullptr;

Tspeicher_Trastel::Tspeicher_Trastel()
{
    setObjectName(QStringLiteral("speicher_Trastel"));
    setCaption(QStringLiteral("speicher_Trastel"));
    setClientWidth(500);
    setClientHeight(400);
}
