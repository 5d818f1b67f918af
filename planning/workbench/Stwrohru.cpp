#include "Stwrohru.h"

#include "Grids.h"
#include "TextLookup.h"

TSTWRohre* STWRohre = nullptr;

TSTWRohre::TSTWRohre()
{
    setObjectName(QStringLiteral("STWRohre"));
    setCaption(QStringLiteral("Rohrstützweite"));
    setClientWidth(600);
    setClientHeight(400);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColCount(10);
    StringGrid1->setRowCount(2);
    StringGrid1->setAlign(alClient);

    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TSTWRohre::FormActivate(TObject*)
{
    Font().setSize(Screen->pixelsPerInch() == 120 ? 7 : 8);
    setCaption(lookup_text(682));
}
