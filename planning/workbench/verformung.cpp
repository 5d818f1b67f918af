#include "verformung.h"

Tverformung* verformung = nullptr;

Tverformung::Tverformung()
{
    setObjectName(QStringLiteral("verformung"));
    setCaption(QStringLiteral("Verformungskomponenten im Brandfall"));
    setClientWidth(500);
    setClientHeight(360);
}
