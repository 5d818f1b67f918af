#include "speicher_Traeger.h"

Tspeicher_Traeger* speicher_Traeger = nullptr;

Tspeicher_Traeger::Tspeicher_Traeger()
{
    setObjectName(QStringLiteral("speicher_Traeger"));
    setCaption(QStringLiteral("speicher_Traeger"));
    setClientWidth(400);
    setClientHeight(300);
}
