#include "F_punkte.h"

#include "ExtCtrls.h"

TFestp_01* Festp_01 = nullptr;

TFestp_01::TFestp_01()
{
    setObjectName(QStringLiteral("Festp_01"));
    setCaption(QStringLiteral("Festpunkt (Bockkonstruktion)"));
    setClientWidth(900);
    setClientHeight(600);

    Panel9 = new TPanel(this);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setWidth(200);
    Panel9->setAlign(alLeft);

    Panel14 = new TPanel(this);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Panel14->setHeight(40);
    Panel14->setAlign(alTop);

    Panel15 = new TPanel(this);
    Panel15->setObjectName(QStringLiteral("Panel15"));
    Panel15->setHeight(40);
    Panel15->setAlign(alBottom);

    Panel55 = new TPanel(this);
    Panel55->setObjectName(QStringLiteral("Panel55"));
    Panel55->setAlign(alClient);
}
