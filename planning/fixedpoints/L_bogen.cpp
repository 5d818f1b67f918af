#include "L_bogen.h"

#include "ExtCtrls.h"

TLBogen* LBogen = nullptr;

TLBogen::TLBogen()
{
    setObjectName(QStringLiteral("LBogen"));
    setCaption(QStringLiteral("Festpunktberechnung L-Bogen"));
    setClientWidth(900);
    setClientHeight(600);

    Panel7 = new TPanel(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setWidth(200);
    Panel7->setAlign(alLeft);

    Panel9 = new TPanel(this);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setHeight(40);
    Panel9->setAlign(alTop);

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAlign(alClient);
}
