/*
 * Checks the caption that fire_case_caption builds from a choice number, a listed temperature with
 * its index, and a typed temperature. caption_data supplies the rows and caption runs once for
 * each.
 */
#include "testmain.h"

#include "FireCaption.h"

class TestFireCaption : public QObject {
    Q_OBJECT
private slots:
    void caption_data();
    void caption();
};

void TestFireCaption::caption_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("300") << 0 << "" << 0 << "" << "300 °C";
    QTest::newRow("600") << 1 << "" << 0 << "" << "600 °C";
    // With choice 2 the index selects the source: 7 takes the listed text, while 13 takes the
    // typed one.
    QTest::newRow("listed temperature") << 2 << "450" << 7 << "" << "450 °C";
    QTest::newRow("free temperature") << 2 << "" << 13 << "250" << "250 °C";
    // Typed values are held to 80 to 600, so 900 becomes 600 and 50 becomes 80.
    QTest::newRow("free, too hot") << 2 << "" << 13 << "900" << "600 °C";
    QTest::newRow("free, too cold") << 2 << "" << 13 << "50" << "80 °C";
    QTest::newRow("free, one digit") << 2 << "" << 13 << "9" << "80 °C";
    QTest::newRow("class 30") << 3 << "" << 0 << "" << "FWD_30";
    QTest::newRow("class 120") << 6 << "" << 0 << "" << "FWD_120";
}

void TestFireCaption::caption()
{
    QFETCH(int, choice);
    QFETCH(QString, listed);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(fire_case_caption(choice, listed, index, typed), expected);
}

PONTIX_TEST_MAIN(TestFireCaption)
#include "tst_firecaption.moc"
