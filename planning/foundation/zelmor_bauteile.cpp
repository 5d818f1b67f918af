/*
 * Fills a list box, on the single tab of a page control that covers the form, with fixed text
 * records.
 */
#include "zelmor_bauteile.h"

#include "ComCtrls.h"
#include "StdCtrls.h"

FormRef<Tzelmor_bauteile> zelmor_bauteile;

Tzelmor_bauteile::Tzelmor_bauteile()
{
    setObjectName(QStringLiteral("zelmor_bauteile"));
    setCaption(QStringLiteral("zelmor_bauteile"));
    setClientWidth(500);
    setClientHeight(400);

    PageControl1 = new TPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAlign(alClient);
    auto* page = new TTabSheet(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet1"));
    page->setCaption(QStringLiteral("AK"));
    ListBox1 = new TListBox(page);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAlign(alClient);
    // The numbers have a decimal comma, so only semicolons part the fields: "AK
    // 300;300;4,5;1,2;1,1;" reads as 300 mm, 4.5 kN, 1.2 kN and 1.1 kg.
    for (const char* line : {"Bezeichnung;Länge;Fz zul;Fy zul;Gewicht;", "-;mm;kN;kN;kg;",
                             "AK 300;300;4,5;1,2;1,1;", "AK 400;400;3,6;1,0;1,4;", "AK 500;500;2,9;0,8;1,7;",
                             "AK 600;600;2,4;0,7;2,0;"})
        ListBox1->items().Add(QString::fromUtf8(line));
}
