#include "bearbeiter.h"

Tbearbeiter* bearbeiter = nullptr;

Tbearbeiter::Tbearbeiter()
{
    setObjectName(QStringLiteral("bearbeiter"));
    setCaption(QStringLiteral("Bearbeiter"));
    setClientWidth(500);
    setClientHeight(300);
}
