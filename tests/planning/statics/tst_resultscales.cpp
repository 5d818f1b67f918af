#include "testmain.h"

#include "ResultScales.h"

class TestResultScales : public QObject {
    Q_OBJECT
private slots:
    void diagram_ranges();
    void overview_ranges();
    void position_ticks();
    void band_colours();
    void outward_readouts();
    void deflection_line();
};

void TestResultScales::diagram_ranges()
{
    QCOMPARE(diagram_deflection_range(4.2).range, 5.0);
    QCOMPARE(diagram_deflection_range(4.2).steps, 5);
    QCOMPARE(diagram_deflection_range(15).range, 20.0);
    QCOMPARE(diagram_deflection_range(15).steps, 4);
    QCOMPARE(diagram_deflection_range(3).steps, 3);
    QCOMPARE(diagram_deflection_range(20000).range, 50000.0);
    QCOMPARE(diagram_moment_range(1234), 2000.0);
    QCOMPARE(diagram_moment_range(2000), 3000.0);
    QCOMPARE(diagram_moment_range(3), 5.0);
    QCOMPARE(diagram_moment_range(60000), 100000.0);
}

void TestResultScales::overview_ranges()
{
    QCOMPARE(overview_deflection_range(3), 5.0);
    QCOMPARE(overview_deflection_range(120), 400.0);
    QCOMPARE(overview_moment_range(15000), 25000.0);
    QCOMPARE(overview_moment_range(9000), 10000.0);
    QCOMPARE(overview_moment_range(5), 5.0);
}

void TestResultScales::position_ticks()
{
    PositionTicks t = diagram_position_ticks(6, 50);
    QCOMPARE(t.step, 500.0);
    QCOMPARE(t.length, 6.5);
    QCOMPARE(diagram_position_ticks(6, 10).step, 1000.0);
    t = diagram_position_ticks(0.5, 50);
    QCOMPARE(t.step, 250.0);
    QCOMPARE(t.length, 0.75);
}

void TestResultScales::band_colours()
{
    const QStringList sections = {
        "0;400;0;0;0;0;0;0;0;0;-;A1;",        "400;1000;0;0;0;0;0;0;0;150;x;T;",
        "1000;1500;0;0;0;0;0;0;0;150;x;A2;", "1500;2000;0;0;0;0;0;0;0;250;x;T;",
        "2000;2400;0;0;0;0;0;0;0;99,9;x;T;", "2400;2500;0;0;0;0;0;0;0;39;x;T;"};
    QCOMPARE(int(band_colour(sections, 100, false).colour), int(BandColour::White));
    const BandPiece tolerable = band_colour(sections, 700, false);
    QCOMPARE(int(tolerable.colour), int(BandColour::Yellow));
    QVERIFY(tolerable.tolerableSpan);
    QCOMPARE(int(band_colour(sections, 1200, false).colour), int(BandColour::Green));
    QCOMPARE(int(band_colour(sections, 1700, false).colour), int(BandColour::Green));
    QCOMPARE(int(band_colour(sections, 2200, false).colour), int(BandColour::Red));
    QCOMPARE(int(band_colour(sections, 2450, false).colour), int(BandColour::Fuchsia));
    QCOMPARE(int(band_colour(sections, 2450, true).colour), int(BandColour::Green));
    QVERIFY(band_visible(sections));
    QVERIFY(!band_visible({"0;349;"}));
}

void TestResultScales::outward_readouts()
{
    QCOMPARE(outward_max("12,5", 13.04, "###0.0"), QStringLiteral("13,0"));
    QCOMPARE(outward_max("12,5", 10, "###0.0"), QStringLiteral("12,5"));
    QCOMPARE(outward_min("0,00", -3.25, "###0.0"), QStringLiteral("-3,3"));
}

void TestResultScales::deflection_line()
{
    const auto points = parse_deflection_line({"250;1,5;1,75;4,829;-120,5;*;", "500;2;2;4,829;80;;"});
    QCOMPARE(int(points.size()), 2);
    QCOMPARE(points[0].total, 1.75);
    QCOMPARE(points[0].M, -120.5);
    QVERIFY(points[0].marked);
    QVERIFY(!points[1].marked);
}

PONTIX_TEST_MAIN(TestResultScales)
#include "tst_resultscales.moc"
