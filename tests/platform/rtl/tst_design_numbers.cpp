// Numbers a window's design writes with a decimal comma show in the
// locale's notation; the rest of the text stays as written.
#include "DesignNumbers.h"
#include "SysUtils.h"
#include "testmain.h"

class TestDesignNumbers : public QObject {
    Q_OBJECT
private slots:
    // The separator is shared by the whole process. Qt Test calls this after every row, failed
    // ones too, so a row with a point cannot affect the next one.
    void cleanup() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    // Only a comma with a digit on both sides is a decimal comma. In "Belastung 0,00 kN/m 1,35"
    // both commas qualify and become points; in "1, 2", ",5" and "5," one neighbour is missing, so
    // the comma stays.
    void in_locale_notation_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("shown");
        QTest::newRow("point: value with unit") << "." << "0,00 kN" << "0.00 kN";
        QTest::newRow("point: two numbers") << "." << "Belastung 0,00 kN/m 1,35" << "Belastung 0.00 kN/m 1.35";
        QTest::newRow("point: negative") << "." << "-12,5" << "-12.5";
        QTest::newRow("point: list comma") << "." << "Stahl, tZn" << "Stahl, tZn";
        QTest::newRow("point: comma after a digit, then a blank") << "." << "1, 2" << "1, 2";
        QTest::newRow("point: comma at the ends") << "." << ",5 and 5," << ",5 and 5,";
        QTest::newRow("point: no number") << "." << "M10 x 30" << "M10 x 30";
        QTest::newRow("point: empty") << "." << "" << "";
        QTest::newRow("comma: as written") << "," << "114,3" << "114,3";
    }

    void in_locale_notation()
    {
        QFETCH(QString, separator);
        QFETCH(QString, design);
        QFETCH(QString, shown);
        // Takes the first character, so a new row must not leave the separator empty.
        FormatSettings().DecimalSeparator = separator.at(0);
        QCOMPARE(in_locale_decimals(design), shown);
    }
};

PONTIX_TEST_MAIN(TestDesignNumbers)
#include "tst_design_numbers.moc"
