#include "konstruktionsauswahlu.h"

#include "Buttons.h"

Tkonstruktionsauswahl* konstruktionsauswahl = nullptr;

Tkonstruktionsauswahl::Tkonstruktionsauswahl()
{
    setObjectName(QStringLiteral("konstruktionsauswahl"));
    setCaption(QStringLiteral("konstruktionsauswahl"));
    setClientWidth(420);
    setClientHeight(60);

    SP_LW = new TSpeedButton(this);
    SP_LW->setObjectName(QStringLiteral("SP_LW"));
    SP_LW->setGroupIndex(1);
    SP_LW->setDown(true);
    SP_LW->setBounds(4, 4, 40, 40);

    SP_LRW = new TSpeedButton(this);
    SP_LRW->setObjectName(QStringLiteral("SP_LRW"));
    SP_LRW->setGroupIndex(1);
    SP_LRW->setBounds(48, 4, 40, 40);

    SP_DE = new TSpeedButton(this);
    SP_DE->setObjectName(QStringLiteral("SP_DE"));
    SP_DE->setGroupIndex(1);
    SP_DE->setBounds(92, 4, 40, 40);

    SP_DEFB = new TSpeedButton(this);
    SP_DEFB->setObjectName(QStringLiteral("SP_DEFB"));
    SP_DEFB->setGroupIndex(1);
    SP_DEFB->setBounds(136, 4, 40, 40);

    SP_FB = new TSpeedButton(this);
    SP_FB->setObjectName(QStringLiteral("SP_FB"));
    SP_FB->setGroupIndex(1);
    SP_FB->setBounds(180, 4, 40, 40);

    SP_DE_AN = new TSpeedButton(this);
    SP_DE_AN->setObjectName(QStringLiteral("SP_DE_AN"));
    SP_DE_AN->setGroupIndex(1);
    SP_DE_AN->setBounds(224, 4, 40, 40);

    SP_UP_FB = new TSpeedButton(this);
    SP_UP_FB->setObjectName(QStringLiteral("SP_UP_FB"));
    SP_UP_FB->setGroupIndex(1);
    SP_UP_FB->setBounds(268, 4, 40, 40);

    SP_UP_DE = new TSpeedButton(this);
    SP_UP_DE->setObjectName(QStringLiteral("SP_UP_DE"));
    SP_UP_DE->setGroupIndex(1);
    SP_UP_DE->setBounds(312, 4, 40, 40);

    SP_RS_DE = new TSpeedButton(this);
    SP_RS_DE->setObjectName(QStringLiteral("SP_RS_DE"));
    SP_RS_DE->setGroupIndex(1);
    SP_RS_DE->setBounds(356, 4, 40, 40);
}
