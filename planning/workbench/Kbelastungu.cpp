#include "Kbelastungu.h"

#include "ExtCtrls.h"
#include "Grids.h"

TKBelastungen* KBelastungen = nullptr;

TKBelastungen::TKBelastungen()
{
    setObjectName(QStringLiteral("KBelastungen"));
    setCaption(QStringLiteral("Lastreaktion der Lager"));
    setClientWidth(600);
    setClientHeight(400);

    Panel6 = new TPanel(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setBounds(8, 8, 110, 22);
    Panel6->setVisible(false);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setHeight(22);
    Panel1->setAlign(alTop);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAlign(alClient);
}
