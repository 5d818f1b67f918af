#include "Brandu.h"

#include "ExtCtrls.h"

Tbrand* brand = nullptr;

Tbrand::Tbrand()
{
    setObjectName(QStringLiteral("brand"));
    setCaption(QStringLiteral("Berechnung für den Brandfall"));
    setClientWidth(600);
    setClientHeight(450);

    Panel18 = new TPanel(this);
    Panel18->setObjectName(QStringLiteral("Panel18"));
    Panel18->setCaption(QStringLiteral("0"));
    Panel18->setBounds(8, 8, 120, 22);

    Panel26 = new TPanel(this);
    Panel26->setObjectName(QStringLiteral("Panel26"));
    Panel26->setCaption(QStringLiteral("0"));
    Panel26->setBounds(136, 8, 120, 22);

    Panel25 = new TPanel(this);
    Panel25->setObjectName(QStringLiteral("Panel25"));
    Panel25->setCaption(QStringLiteral("0"));
    Panel25->setBounds(264, 8, 120, 22);
}
