#include "testmain.h"

#include <cmath>

#include "FixedPointPipeValues.h"
#include "SysUtils.h"

namespace {

// The report's texts by number, as a marker, so the composition shows.
QString fprv_text(int n)
{
    return QStringLiteral("<%1>").arg(n);
}

}  // namespace

class TestFixedPointReportValues : public QObject {
    Q_OBJECT
private slots:
    void init();
    void spring_rate_by_unit_data();
    void spring_rate_by_unit();
    void spring_rate_under_decimal_point();
    void bellows_area_by_unit();
    void pipe_lengths_last_module_stands();
    void leg_suffix_and_plastic_series();
    void insulation_text_data();
    void insulation_text();
    void friction_text();
    void trestle_total_saw_length();
};

void TestFixedPointReportValues::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestFixedPointReportValues::spring_rate_by_unit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("N/mm") << "2500" << 0 << "2,50 kN/mm";
    QTest::newRow("N/cm") << "2500" << 2 << "0,25 kN/mm";
    QTest::newRow("kN/mm") << "2,5" << 1 << "2,50 kN/mm";
    // Nothing chosen in the unit list: the number as typed.
    QTest::newRow("no unit") << "2,5" << -1 << "2,50 kN/mm";
    QTest::newRow("empty") << "" << 0 << "0,00 kN/mm";
}

void TestFixedPointReportValues::spring_rate_by_unit()
{
    QFETCH(QString, typed);
    QFETCH(int, unit);
    QFETCH(QString, expected);
    QCOMPARE(fixed_point_spring_rate_text(typed, unit), expected);
}

void TestFixedPointReportValues::spring_rate_under_decimal_point()
{
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    QCOMPARE(fixed_point_spring_rate_text(QStringLiteral("2500"), 2), QStringLiteral("0.25 kN/mm"));
    QCOMPARE(fixed_point_pipe_lengths({{"1.2345", "0.8", "3.1  ", true}}).L, QStringLiteral("L = 1234.5"));
}

void TestFixedPointReportValues::bellows_area_by_unit()
{
    QCOMPARE(fixed_point_bellows_area_text(QStringLiteral("12,5"), 0), QStringLiteral("1250 mm^2"));
    QCOMPARE(fixed_point_bellows_area_text(QStringLiteral("12"), 1), QStringLiteral("12 mm^2"));
    QCOMPARE(fixed_point_bellows_area_text(QStringLiteral("12"), -1), QStringLiteral("12 mm^2"));
    // No bellows area: the thrust of 11.71 kN at 10 bar acted on 11710 mm^2,
    // 1.3 times the bore of a 114.3 x 3.6 pipe (pi/4 * 107.1^2 = 9009 mm^2).
    QCOMPARE(fixed_point_bellows_area_text(QStringLiteral("0"), 0, 11.71, 10, QStringLiteral("Bohrung")),
             QStringLiteral("11710 mm^2 (Bohrung)"));
    QVERIFY(std::fabs(11710 - 1.3 * 0.7854 * 107.1 * 107.1) < 0.005 * 11710);
    // A typed area is the area, whatever the thrust.
    QCOMPARE(fixed_point_bellows_area_text(QStringLiteral("90"), 0, 11.71, 10, QStringLiteral("Bohrung")),
             QStringLiteral("9000 mm^2"));
}

void TestFixedPointReportValues::pipe_lengths_last_module_stands()
{
    const FixedPointModuleLengths lbend{"10", "1,5", "8,5    ", true};
    const FixedPointModuleLengths ubend{"1,2345", "0,75", "4,2    ", true};
    // The axial compensator's edit in the leg's place holds the spring rate.
    const FixedPointModuleLengths axial{"20", "2500", "12,1    ", false};

    FixedPointPipeLengthTexts t = fixed_point_pipe_lengths({lbend});
    QCOMPARE(t.L, QStringLiteral("L = 10000"));
    QCOMPARE(t.LA, QStringLiteral("LA = 1500"));
    QCOMPARE(t.dx, QStringLiteral("8,5    "));

    t = fixed_point_pipe_lengths({lbend, ubend});
    QCOMPARE(t.L, QStringLiteral("L = 1234,5"));
    QCOMPARE(t.LA, QStringLiteral("LA = 750"));
    QCOMPARE(t.dx, QStringLiteral("4,2    "));

    t = fixed_point_pipe_lengths({lbend, axial});
    QCOMPARE(t.L, QStringLiteral("L = 20000"));
    QCOMPARE(t.LA, QString());   // not "LA = 2500000"
    QCOMPARE(t.dx, QStringLiteral("12,1    "));

    t = fixed_point_pipe_lengths({lbend, ubend, axial});
    QCOMPARE(t.L, QStringLiteral("L = 20000"));
    QCOMPARE(t.LA, QString());

    t = fixed_point_pipe_lengths({});
    QVERIFY(t.L.isEmpty() && t.LA.isEmpty() && t.dx.isEmpty());
}

void TestFixedPointReportValues::leg_suffix_and_plastic_series()
{
    QVERIFY(fixed_point_leg_short(QStringLiteral("0,8"), QStringLiteral("1,02    ")));
    QVERIFY(!fixed_point_leg_short(QStringLiteral("1,02"), QStringLiteral("1,02    ")));
    QVERIFY(!fixed_point_leg_short(QStringLiteral("1,5"), QStringLiteral("1,02    ")));
    for (int series = -1; series <= 10; ++series)
        QCOMPARE(fixed_point_is_plastic_series(series), series >= 5 && series <= 9);
}

void TestFixedPointReportValues::insulation_text_data()
{
    QTest::addColumn<bool>("insulated");
    QTest::addColumn<int>("jacket");
    QTest::addColumn<int>("material");
    QTest::addColumn<bool>("axial");
    QTest::addColumn<QString>("expected");
    QTest::newRow("uninsulated") << false << 0 << 0 << false << "<192>";
    // A bend names the jackets as its dialog does: steel, aluminium, plastic.
    QTest::newRow("steel jacket, elastomer") << true << 0 << 2 << false << "<179> / <166> / <130> - 100 % EnEV";
    QTest::newRow("aluminium jacket, mineral wool") << true << 1 << 0 << false << "<179> / <165> / <175> - 100 % EnEV";
    QTest::newRow("plastic jacket, cellular glass") << true << 2 << 1 << false << "<179> / <167> / <101> - 100 % EnEV";
    // The axial compensator's dialog lists sheet metal, aluminium sheet, plastic.
    QTest::newRow("axial: sheet metal, elastomer") << true << 0 << 2 << true << "<179> / <539> / <130> - 100 % EnEV";
    QTest::newRow("axial: plastic, cellular glass") << true << 2 << 1 << true << "<179> / <541> / <101> - 100 % EnEV";
    QTest::newRow("no jacket keeps material") << true << 3 << 0 << false << "<179> / <175> - 100 % EnEV";
    QTest::newRow("nothing chosen") << true << -1 << -1 << false << "<179> - 100 % EnEV";
}

void TestFixedPointReportValues::insulation_text()
{
    QFETCH(bool, insulated);
    QFETCH(int, jacket);
    QFETCH(int, material);
    QFETCH(bool, axial);
    QFETCH(QString, expected);
    FixedPointInsulation ins{insulated, jacket, material, QStringLiteral("100 % EnEV")};
    if (axial)
        ins.jacketTexts = {539, 540, 541};
    QCOMPARE(fixed_point_insulation_text(ins, fprv_text), expected);
}

void TestFixedPointReportValues::friction_text()
{
    const QString keyboard = QStringLiteral("Tastatureingabe");
    QCOMPARE(fixed_point_friction_text("0,18", 2, "0,18 - Stahl auf Stahl", keyboard),
             QStringLiteral("0,18 - Stahl auf Stahl"));
    QCOMPARE(fixed_point_friction_text("0,27", 9, "Tastatureingabe", keyboard), QStringLiteral("0,27 - Tastatureingabe"));
    QCOMPARE(fixed_point_friction_text("0,27", 12, QString(), keyboard), QStringLiteral("0,27 - Tastatureingabe"));
    // Nothing chosen: the coefficient alone.
    QCOMPARE(fixed_point_friction_text("0,18", -1, QString(), keyboard), QStringLiteral("0,18"));
}

void TestFixedPointReportValues::trestle_total_saw_length()
{
    QCOMPARE(trestle_total_saw_length_text(QStringLiteral("412,5")), QStringLiteral("1650 mm"));
    QCOMPARE(trestle_total_saw_length_text(QStringLiteral("412,5    ")), QStringLiteral("1650 mm"));
    QCOMPARE(trestle_total_saw_length_text(QString()), QStringLiteral("0 mm"));
}

PONTIX_TEST_MAIN(TestFixedPointReportValues)
#include "tst_fixed_point_report_values.moc"
