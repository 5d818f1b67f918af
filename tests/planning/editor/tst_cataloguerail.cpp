/*
 * Looks rail designations up through catalogue_rail_height and compares the heights. heights_data
 * fills the table, and Qt Test then runs heights once per row. For the known keys the result
 * equals the second number of the designation, doubled for the " D" forms, and the rows for
 * unknown keys expect 0.
 */
#include "testmain.h"

#include "CatalogueRail.h"

class TestCatalogueRail : public QObject {
    Q_OBJECT
private slots:
    void heights_data();
    void heights();
};

void TestCatalogueRail::heights_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<int>("height");
    QTest::newRow("smallest single") << "27/15/1,25" << 15;
    QTest::newRow("same size, thinner wall") << "40/45/2,25" << 45;
    QTest::newRow("largest single") << "75/75/3,00" << 75;
    // Two rails of height 45 give 2 * 45 = 90.
    QTest::newRow("double 40x45x3") << "40/45/3,00 D" << 90;
    QTest::newRow("double 27x18") << "27/18/1,25 D" << 36;
    QTest::newRow("double 75x75") << "75/75/3,00 D" << 150;
    // No double rail of the smallest size exists.
    QTest::newRow("27x15 double is unknown") << "27/15/1,25 D" << 0;
    // Only exact catalogue keys count: no guessing from the text.
    QTest::newRow("other catalogue's key") << "41/21/2,0" << 0;
    QTest::newRow("trailing blank") << "40/45/3,00 " << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestCatalogueRail::heights()
{
    QFETCH(QString, designation);
    QFETCH(int, height);
    QCOMPARE(catalogue_rail_height(designation), height);
}

PONTIX_TEST_MAIN(TestCatalogueRail)
#include "tst_cataloguerail.moc"
