#include "Stwrohru.h"

#include "Grids.h"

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
}
