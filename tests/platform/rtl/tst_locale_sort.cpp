// Lists sorted as a sorted list box sorts them: by the locale, without
// regard to case, equal items in their order.
#include "Classes.h"
#include "testmain.h"

#include <QLocale>

class TestLocaleSort : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void case_does_not_separate()
    {
        QStringList items{"rohr b", "Zeta", "Rohr a", "alpha", "Beta"};
        SortByLocale(items);
        QCOMPARE(items, (QStringList{"alpha", "Beta", "Rohr a", "rohr b", "Zeta"}));
    }
    void equal_items_keep_their_order()
    {
        QStringList items{"Rohr;2", "rohr;1", "ROHR;1"};
        SortByLocale(items);
        QCOMPARE(items, (QStringList{"rohr;1", "ROHR;1", "Rohr;2"}));
        QCOMPARE(CompareByLocale("rohr", "ROHR"), 0);
    }
    void umlauts_sort_with_their_letter()
    {
        QStringList items{"Zink", "\u00C4u\u00DFeres", "Aluminium", "Bogen"};
        SortByLocale(items);
        QCOMPARE(items.indexOf("\u00C4u\u00DFeres"), 1);
    }
};

PONTIX_TEST_MAIN(TestLocaleSort)
#include "tst_locale_sort.moc"
