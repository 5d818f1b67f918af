#include "Abschnitteu.h"

Tabschnitte* abschnitte = nullptr;

Tabschnitte::Tabschnitte()
{
    setObjectName(QStringLiteral("abschnitte"));
    setCaption(QStringLiteral("Durchbiegung der Abschnitte"));
    setClientWidth(500);
    setClientHeight(400);
}
