#include "Bslfu.h"

#include "StdCtrls.h"

TBSLF* BSLF = nullptr;

TBSLF::TBSLF()
{
    setObjectName(QStringLiteral("BSLF"));
    setCaption(QStringLiteral("Brandschutzleitfaden Seitenauswahl"));
    setClientWidth(473);
    setClientHeight(261);

    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setAlign(alClient);
    // The fire-guide pages that can go with the statics report.
    for (const char* page : {"2.3 - Übersicht und Hinweise zu Normänderungen",
                             "4.1 - Brandverhalten von Baustahl / Abminderungsfaktoren",
                             "6.2 - Gebrauchslasten und max. Zuglast im Brandfall (1)",
                             "6.3 - Gebrauchslasten und max. Zuglast im Brandfall (2)",
                             "7.1 - Profile / Herleitung der Randbedingungen",
                             "7.2 - Profile / Tabelle für freie Längen Lf im Brandfall",
                             "8.1 - Grundlagen für Berechnungen zum Brandverhalten / Historie",
                             "9.2 - Deckenverankerung von Montageschienen",
                             "9.3 - Rohrtraversen für TGA - Trassen",
                             "9.5 - Wandbefestigung von Montageschienen",
                             "9.9 - Brandschutzgerechte Wanddurchführungen"})
        CheckListBox1->items().Add(QString::fromUtf8(page));
}
