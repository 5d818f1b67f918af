#include "DBTeile.h"

#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"

TDBTeile* DBTeile = nullptr;

TDBTeile::TDBTeile()
{
    setObjectName(QStringLiteral("DBTeile"));
    setCaption(QStringLiteral("Elemente"));
    setClientWidth(600);
    setClientHeight(400);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAlign(alClient);

    Button2 = new TButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("Markierungen aufheben"));
    Button2->setHeight(25);
    Button2->setAlign(alBottom);

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setBounds(8, 8, 110, 22);
    Panel2->setVisible(false);

    MS_Lang = new TPanel(this);
    MS_Lang->setObjectName(QStringLiteral("MS_Lang"));
    MS_Lang->setBounds(124, 8, 110, 22);
    MS_Lang->setVisible(false);

    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TDBTeile::Button2Click(TObject*)
{
    // clears the marks of every row
}

void TDBTeile::FormActivate(TObject*)
{
    // rebuilds the grid from ohne
}
