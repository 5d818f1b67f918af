#include "kanalu.h"

Trechteckkanal* rechteckkanal = nullptr;

Trechteckkanal::Trechteckkanal()
{
    setObjectName(QStringLiteral("rechteckkanal"));
    setCaption(QStringLiteral("Auswahl Rechteckkanal"));
    setClientWidth(500);
    setClientHeight(400);
}
