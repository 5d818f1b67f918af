#include "Knicku.h"

#include "ExtCtrls.h"
#include "Grids.h"

Tknick* knick = nullptr;

Tknick::Tknick()
{
    setObjectName(QStringLiteral("knick"));
    setCaption(QStringLiteral("Knickbeanspruchung"));
    setClientWidth(600);
    setClientHeight(400);

    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setBounds(8, 8, 110, 22);
    Panel3->setVisible(false);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setHeight(22);
    Panel1->setAlign(alTop);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAlign(alClient);
}
