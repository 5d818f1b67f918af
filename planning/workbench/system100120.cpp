#include "system100120.h"
#include "Buttons.h"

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
    Panel1 = make_control<TPanel>(this, "Panel1", 124, 8, 40, 22);
    Panel1->setVisible(false);
    Panel4 = make_control<TPanel>(this, "Panel4", 8, 40, 160, 22);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 8, 360, 110, 30);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
}
