#include "U_bogenu.h"

#include "ExtCtrls.h"

TUBogen* UBogen = nullptr;

TUBogen::TUBogen()
{
    setObjectName(QStringLiteral("UBogen"));
    setCaption(QStringLiteral("Festpunktberechnung U-Bogen"));
    setClientWidth(900);
    setClientHeight(600);

    Panel7 = new TPanel(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setWidth(200);
    Panel7->setAlign(alLeft);

    Panel8 = new TPanel(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setHeight(40);
    Panel8->setAlign(alTop);

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAlign(alClient);
}
