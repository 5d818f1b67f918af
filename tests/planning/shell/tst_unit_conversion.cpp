// The unit converter's arithmetic and display, held to the worked examples
// (German number settings: decimal comma, thousands point).
#include "testmain.h"

#include "SysUtils.h"
#include "UnitConversion.h"

class TestUnitConversion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void converts_and_shows_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("shown");
        const int L = int(UnitFamily::Length), P = int(UnitFamily::Pressure), T = int(UnitFamily::Temperature);
        QTest::newRow("1,5 km in mm") << L << "1,5" << 4 << 0 << "1.500.000";
        QTest::newRow("1 mm in km") << L << "1" << 0 << 4 << "0,000001";
        QTest::newRow("0,00001 mm in km") << L << "0,00001" << 0 << 4 << "1E-11";
        QTest::newRow("-5 mm in cm") << L << "-5" << 0 << 1 << "-0,5";
        QTest::newRow("-5 mm in km") << L << "-5" << 0 << 4 << "-5E-6";
        QTest::newRow("-1500 m in mm, no grouping") << L << "-1500" << 3 << 0 << "-1500000";
        QTest::newRow("blank input is 0") << L << "   " << 0 << 3 << "0";
        QTest::newRow("100 C in F, ten decimals") << T << "100" << 0 << 1 << "211,8561151079";
        QTest::newRow("100 C in K") << T << "100" << 0 << 2 << "373,15";
        QTest::newRow("212 F in C") << T << "212" << 1 << 0 << "100,08";
        QTest::newRow("0 C in C") << T << "0" << 0 << 0 << "0";
        QTest::newRow("0 C in F") << T << "0" << 0 << 1 << "32";
        QTest::newRow("0 C in K") << T << "0" << 0 << 2 << "273,15";
        QTest::newRow("-40 C in F, general format") << T << "-40" << 0 << 1 << "-39,9424460431655";
        QTest::newRow("2,5 bar in Pa") << P << "2,5" << 5 << 6 << "250.000";
        QTest::newRow("2,5 bar in MPa") << P << "2,5" << 5 << 9 << "0,25";
        QTest::newRow("2,5 bar in mbar") << P << "2,5" << 5 << 4 << "2.500";
        QTest::newRow("2,5 bar in bar, unchanged") << P << "2,5" << 5 << 5 << "2,5";
    }
    void converts_and_shows()
    {
        QFETCH(int, family);
        QFETCH(QString, input);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, shown);
        const auto r = convert_units(UnitFamily(family), from, converter_input_value(input));
        QVERIFY(to < int(r.size()));
        QCOMPARE(format_converted(r[size_t(to)]), shown);
    }

    void factors_follow_the_unit_algebra()
    {
        // 1 kN/cm² = 10 N/mm², 1 daN/cm = 1 N/mm, 1 kN/cm = 100 N/mm.
        QCOMPARE(unit_factor(UnitFamily::Pressure, 3), 10.0);
        QCOMPARE(unit_factor(UnitFamily::Spring, 4), 1.0);
        QCOMPARE(unit_factor(UnitFamily::Spring, 5), 100.0);
        QCOMPARE(unit_count(UnitFamily::Pressure), 11);
        QCOMPARE(unit_items(UnitFamily::Spring, true)[1], QString("daN  /mm"));
        QCOMPARE(unit_items(UnitFamily::Spring)[1], QString("daN / mm"));
    }

    void no_unit_selected_gives_nothing()
    {
        QVERIFY(convert_units(UnitFamily::Length, -1, 5).empty());
        QVERIFY(convert_units(UnitFamily::Area, 4, 5).empty());
    }

    void spacer_lines_up_with_output_row()
    {
        QCOMPARE(input_spacer_height(0), 10);
        QCOMPARE(input_spacer_height(10), 270);
    }
};

PONTIX_TEST_MAIN(TestUnitConversion)
#include "tst_unit_conversion.moc"
