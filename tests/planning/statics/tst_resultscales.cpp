/*
 * Checks how results become what a diagram shows: axis ranges, tick spacing, band colours, and
 * decimal-comma read-outs that only move outwards. Most tests hold the result to fixed numbers.
 * The deflection axis test chains two steps, feeding the scale computed from the extremes into the
 * range lookup. The moment read-out test instead rebuilds its expected result from outward_max and
 * outward_min, one point at a time, and compares that with a single call over the whole line. The
 * tests share no state, so their order does not matter.
 */
#include "testmain.h"

#include "ResultScales.h"
#include "NumberRoutines.h"

#include <cmath>

class TestResultScales : public QObject {
    Q_OBJECT
private slots:
    void diagram_ranges();
    // Qt Test pairs this slot with deflection_axis by the _data suffix and runs the test once per
    // row. Renaming one without the other breaks the pairing.
    void deflection_axis_data();
    void deflection_axis();
    void moment_axis_data();
    void moment_axis();
    void overview_ranges();
    void position_ticks();
    void band_colours();
    void outward_readouts();
    void moment_readouts_as_point_by_point();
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
    // A moment equal to a listed range moves to the next one, 2000 giving 3000. The deflection
    // range keeps an equal value, 3 staying on the three-step axis.
    QCOMPARE(diagram_moment_range(2000), 3000.0);
    QCOMPARE(diagram_moment_range(3), 5.0);
    QCOMPARE(diagram_moment_range(60000), 100000.0);
}

// From the read-outs to the deflection axis: the clamps first, then the
// ladder, each boundary on both sides.
void TestResultScales::deflection_axis_data()
{
    // Each row below must stream its values in exactly this column order and with these types;
    // QFETCH then looks them up by name.
    QTest::addColumn<double>("minD");
    QTest::addColumn<double>("maxD");
    QTest::addColumn<bool>("fireChoice");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("steps");
    // A largest deflection of 4.2 mm (read-out 4.205 -> "4,21").
    QTest::newRow("4.2 mm") << 0.0 << 4.21 << false << false << 4.21 << 5.0 << 5;
    // The fire choice raises C to at least 15, so 4.21 lands on the 20 range. The next row shows
    // that 16 is already above that floor and passes through unchanged.
    QTest::newRow("4.2 mm, fire choice") << 0.0 << 4.21 << true << false << 15.0 << 20.0 << 4;
    QTest::newRow("fire choice, 16 mm") << 0.0 << 16.0 << true << false << 16.0 << 20.0 << 4;
    QTest::newRow("nothing bends") << 0.0 << 0.0 << false << false << 3.0 << 3.0 << 3;
    QTest::newRow("small deflection") << -0.2 << 2.35 << false << false << 3.0 << 3.0 << 3;
    // An empty line overrides both the 7.0 read-out and the fire choice: C is 2. The range is
    // still 3, the lowest rung seen here.
    QTest::newRow("empty line") << 0.0 << 7.0 << true << true << 2.0 << 3.0 << 3;
    // The larger magnitude decides: |-12| beats 4, so C is 12 and the range 20.
    QTest::newRow("upward deflection rules") << -12.0 << 4.0 << false << false << 12.0 << 20.0 << 4;
    QTest::newRow("3.01") << 0.0 << 3.01 << false << false << 3.01 << 5.0 << 5;
    QTest::newRow("5") << 0.0 << 5.0 << false << false << 5.0 << 5.0 << 5;
    QTest::newRow("5.01") << 0.0 << 5.01 << false << false << 5.01 << 10.0 << 5;
    QTest::newRow("20") << 0.0 << 20.0 << false << false << 20.0 << 20.0 << 4;
    QTest::newRow("25") << 0.0 << 25.0 << false << false << 25.0 << 30.0 << 3;
    QTest::newRow("31") << 0.0 << 31.0 << false << false << 31.0 << 50.0 << 5;
    QTest::newRow("150") << 0.0 << 150.0 << false << false << 150.0 << 200.0 << 4;
    QTest::newRow("250") << 0.0 << 250.0 << false << false << 250.0 << 300.0 << 3;
    QTest::newRow("1500") << 0.0 << 1500.0 << false << false << 1500.0 << 2000.0 << 4;
    QTest::newRow("2500") << 0.0 << 2500.0 << false << false << 2500.0 << 3000.0 << 3;
    QTest::newRow("4000") << 0.0 << 4000.0 << false << false << 4000.0 << 5000.0 << 5;
    QTest::newRow("10000") << 0.0 << 10000.0 << false << false << 10000.0 << 10000.0 << 5;
    QTest::newRow("10000.5") << 0.0 << 10000.5 << false << false << 10000.5 << 50000.0 << 5;
}

void TestResultScales::deflection_axis()
{
    QFETCH(double, minD);
    QFETCH(double, maxD);
    QFETCH(bool, fireChoice);
    QFETCH(bool, empty);
    QFETCH(double, C);
    QFETCH(double, range);
    QFETCH(int, steps);
    const double scale = diagram_deflection_scale(minD, maxD, fireChoice, empty);
    QCOMPARE(scale, C);
    // The range is looked up from the computed scale, not from the expected C, so both steps are
    // tested as a chain.
    QCOMPARE(diagram_deflection_range(scale).range, range);
    QCOMPARE(diagram_deflection_range(scale).steps, steps);
}

// The moment range is the last of the list that still exceeds C.
void TestResultScales::moment_axis_data()
{
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("range");
    QTest::newRow("1234") << 1234.0 << 2000.0;
    QTest::newRow("exactly 2000") << 2000.0 << 3000.0;
    QTest::newRow("below 5") << 1.0 << 5.0;
    QTest::newRow("exactly 5") << 5.0 << 10.0;
    QTest::newRow("25") << 25.0 << 30.0;
    QTest::newRow("400") << 400.0 << 500.0;
    QTest::newRow("49999") << 49999.0 << 50000.0;
    QTest::newRow("exactly 50000") << 50000.0 << 100000.0;
    // Past the end of the list the range stays at 100000, so it no longer covers the value.
    QTest::newRow("beyond the list") << 250000.0 << 100000.0;
}

void TestResultScales::moment_axis()
{
    QFETCH(double, C);
    QFETCH(double, range);
    QCOMPARE(diagram_moment_range(C), range);
}

void TestResultScales::overview_ranges()
{
    QCOMPARE(overview_deflection_range(3), 5.0);
    QCOMPARE(overview_deflection_range(120), 400.0);
    QCOMPARE(overview_moment_range(15000), 25000.0);
    QCOMPARE(overview_moment_range(9000), 10000.0);
    // A value equal to the range keeps it here, whereas diagram_moment_range(5) gives 10.
    QCOMPARE(overview_moment_range(5), 5.0);
}

void TestResultScales::position_ticks()
{
    PositionTicks t = diagram_position_ticks(6, 50);
    QCOMPARE(t.step, 500.0);
    // The length is the first argument plus one step, taken in thousandths: 6 + 0.5 = 6.5, and
    // below 0.5 + 0.25 = 0.75.
    QCOMPARE(t.length, 6.5);
    QCOMPARE(diagram_position_ticks(6, 10).step, 1000.0);
    t = diagram_position_ticks(0.5, 50);
    QCOMPARE(t.step, 250.0);
    QCOMPARE(t.length, 0.75);
}

void TestResultScales::band_colours()
{
    // Fields 0 and 1 are a section's start and end, field 9 its rating with a decimal comma, and
    // field 11 its kind. Neighbouring sections share their boundary position.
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
    // Same section as the line before: with the flag set, the rating of 39 gives green instead of
    // fuchsia.
    QCOMPARE(int(band_colour(sections, 2450, true).colour), int(BandColour::Green));
    QVERIFY(band_visible(sections));
    QVERIFY(!band_visible({"0;349;"}));

    // The tolerable spans read once: only the rail section rated L/150; the
    // bracket section (A2) at the same rating and the sections beyond L/200
    // or below L/100 are none. Their ends belong to them, as in the band.
    const auto spans = tolerable_spans(sections);
    QCOMPARE(spans.size(), size_t(1));
    QCOMPARE(spans.front().first, 400.0);
    QCOMPARE(spans.front().second, 1000.0);
    // The sign of the rating is ignored and 100 itself still counts as tolerable. The next line
    // shows that 200 and 99,99 do not.
    QVERIFY(tolerable_spans({"0;3000;0;0;0;0;0;0;0;-100;x;T;"}).size() == 1);
    QVERIFY(tolerable_spans({"0;3000;0;0;0;0;0;0;0;200;x;T;", "0;3000;0;0;0;0;0;0;0;99,99;x;T;"}).empty());
    // Both positions also belong to a neighbour, 400 to the A1 section and 1000 to the A2 section,
    // yet the tolerable section must win at either end.
    for (double x : {400.0, 1000.0})
        QVERIFY(band_colour(sections, x, false).tolerableSpan);
}

void TestResultScales::outward_readouts()
{
    QCOMPARE(outward_max("12,5", 13.04, "###0.0"), QStringLiteral("13,0"));
    // A value inside the caption leaves the text as it was.
    QCOMPARE(outward_max("12,5", 10, "###0.0"), QStringLiteral("12,5"));
    // A half rounds away from zero: -3.25 becomes -3,3.
    QCOMPARE(outward_min("0,00", -3.25, "###0.0"), QStringLiteral("-3,3"));
}

// The read-outs of a whole line against the captions moved outwards point
// by point: lines rising, falling and wavering in steps finer and coarser
// than the captions' last digit, starting from captions on and off that
// digit, with marked points, a point of W = 0 (no finite stress) first,
// and permissible stresses the line crosses or not.
void TestResultScales::moment_readouts_as_point_by_point()
{
    std::vector<std::vector<DeflectionPoint>> lines;
    // The fixed seed makes each run produce the same lines, so a failure can be repeated.
    unsigned seed = 12345;
    const auto next = [&seed] {
        // Unsigned overflow wraps by definition, which the generator relies on. The shift below
        // drops the low bits, which repeat after short cycles.
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 20001) / 10000.0 - 1.0;   // -1 .. 1
    };
    for (double step : {0.003, 0.04, 0.07, 0.5}) {
        for (int shape = 0; shape < 4; ++shape) {
            std::vector<DeflectionPoint> line;
            double M = shape == 1 ? 30 : -2;
            for (int i = 0; i < 400; ++i) {
                DeflectionPoint p;
                p.x = i;
                // Shape 0 rises, shape 1 falls, and shapes 2 and 3 waver by up to three steps
                // either way.
                M += shape == 0 ? step : shape == 1 ? -step : step * next() * 3;
                p.M = M;
                p.W = i == 0 && shape == 3 ? 0.0 : 0.8 + 0.1 * (i % 3);
                p.marked = shape == 2 && i % 7 == 0;
                line.push_back(p);
            }
            lines.push_back(line);
        }
    }
    // A line without points must hand the starting read-outs back unchanged.
    lines.push_back({});
    const MomentReadouts starts[] = {{"0,0", "0,0", "0"},    {"-1000", "1000", "0"}, {"12,34", "-4,56", "7,25"},
                                     {"2,95", "-1,95", "40,04"}, {"0", "0", "1000"}};
    for (const auto& line : lines)
        for (const MomentReadouts& start : starts)
            for (bool fireW : {false, true})
                for (double permissible : {0.0, 5.0, 39.95, 40.0, 500.0}) {
                    // A fresh copy for each combination, since the loop below overwrites the
                    // captions.
                    MomentReadouts old = start;
                    for (const DeflectionPoint& pt : line) {
                        // A marked point is left out altogether: neither its moment nor its stress
                        // counts, and the permissible stress is not checked there.
                        if (pt.marked)
                            continue;
                        const double sigma = std::fabs(pt.M / (fireW ? 0.3 : pt.W));
                        old.maxM = outward_max(old.maxM, pt.M, "###0.0");
                        old.minM = outward_min(old.minM, pt.M, "###0.0");
                        // With W = 0 the division gives infinity, which must not reach the
                        // caption. The moments of that point still count, and with fireW the 0.3
                        // replaces W, so the stress is finite.
                        if (std::isfinite(sigma))
                            old.maxBS = outward_max(old.maxBS, sigma, "###0.#");
                        // Once set, the flag stays set. It tests the rounded caption, not sigma:
                        // starting from 0, a stress of 40.04 reads "40" and is not above a
                        // permissible 40.0.
                        old.stressAbove = old.stressAbove || parse_number(old.maxBS) > permissible;
                    }
                    const MomentReadouts now = moment_readouts(start, line, fireW, 0.3, permissible);
                    // The captions are compared as text, so a differing number of decimals fails
                    // too.
                    QCOMPARE(now.maxM, old.maxM);
                    QCOMPARE(now.minM, old.minM);
                    QCOMPARE(now.maxBS, old.maxBS);
                    QCOMPARE(now.stressAbove, old.stressAbove);
                }
}

void TestResultScales::deflection_line()
{
    // Field 2 is the total deflection, field 4 the moment, and a * in field 5 marks the point; the
    // second entry leaves that field empty.
    const auto points = parse_deflection_line({"250;1,5;1,75;4,829;-120,5;*;", "500;2;2;4,829;80;;"});
    QCOMPARE(int(points.size()), 2);
    QCOMPARE(points[0].total, 1.75);
    QCOMPARE(points[0].M, -120.5);
    QVERIFY(points[0].marked);
    QVERIFY(!points[1].marked);
}

// The test class is declared in a source file, so the .moc include below has to bring in the code
// that Q_OBJECT needs to link.
PONTIX_TEST_MAIN(TestResultScales)
#include "tst_resultscales.moc"
