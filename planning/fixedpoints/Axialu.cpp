#include "Axialu.h"

#include "ExtCtrls.h"

TAxial* Axial = nullptr;

TAxial::TAxial()
{
    setObjectName(QStringLiteral("Axial"));
    setCaption(QStringLiteral("Festpunktberechnung Axialkompensator"));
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
    Panel2->setHeight(40);
    Panel2->setAlign(alBottom);

    Panel22 = new TPanel(this);
    Panel22->setObjectName(QStringLiteral("Panel22"));
    Panel22->setWidth(150);
    Panel22->setAlign(alRight);

    Panel9 = new TPanel(this);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setAlign(alClient);
}
