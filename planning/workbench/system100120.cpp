#include "system100120.h"

#include "ExtCtrls.h"

Tsystem100120* system100120 = nullptr;

Tsystem100120::Tsystem100120()
{
    setObjectName(QStringLiteral("system100120"));
    setCaption(QStringLiteral("Träger"));
    setClientWidth(500);
    setClientHeight(400);

    Panel5 = new TPanel(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setTag(100);
    Panel5->setBounds(8, 8, 110, 22);
}
