// The rules around the beam analysis: support kinds of a member on one
// support, the bracket couples, and the deflection stage with its support
// displacements, settlements and fire terms.
#include "testmain.h"
#include "BeamDeflectionStage.h"
#include "BeamEngineGrid.h"
#include "BeamSupportKinds.h"

#include "SysUtils.h"

#include <QTest>

#include <cmath>

// Holds no data shared between tests: each slot builds its own input, calls the free functions of
// the planning code and compares against hand-worked numbers, so the slots can run in any order or
// alone. Formulas are written out in the expected values so that a failure shows which term moved.
class TestBeamStageRules : public QObject {
    Q_OBJECT
private slots:
    void bracketCouples();
    // Qt Test pairs this slot with oneSupportKinds by the _data suffix and runs it first; renaming
    // one without the other leaves QFETCH with no table to read.
    void oneSupportKinds_data();
    void oneSupportKinds();
    void freeDeflection();
    void springAndLimit();
    void bracketRotation();
    void turningOneSupport();
    void fireTerms();
    void shortSpans();
    void settlements();
    void frameEndCorrection();
    void engineGrid();
};

void TestBeamStageRules::bracketCouples()
{
    // QCOMPARE on doubles is a relative comparison, so against 0.0 it passes only for an exact
    // zero. The factor must therefore be set to zero at 1000 and below, not merely come close to
    // it.
    QCOMPARE(bracket_couple_factor(1000), 0.0);
    QVERIFY(std::abs(bracket_couple_factor(3000) - 1.1) < 1e-12);
    QCOMPARE(bracket_couple_factor(4000), 1.5);
    // The corner of the rule. The straight line from 0 at 1000 to 1.1 at 3000 rises 0.00055 per mm
    // and reaches 1.5 at 1000 + 30000 / 11 = 41000 / 11, about 3727.3. From there the factor stays
    // at 1.5, as the check at 4000 shows.
    QVERIFY(std::abs(bracket_couple_factor(41000.0 / 11) - 1.5) < 1e-12);
    QCOMPARE(bracket_couple_factor(500), 0.0);
    // A size-2 bracket: left at 100 moves to 50 with its force row at 150;
    // right at 900 moves to 950 with rows at 850 and 960.
    QCOMPARE(100 - bracket_support_shift(2), 50.0);
    QCOMPARE(100 + bracket_support_shift(2), 150.0);
    QCOMPARE(900 + bracket_support_shift(2), 950.0);
    QCOMPARE(900 - bracket_support_shift(2), 850.0);
    // The far row has a shift of its own, 60 for size 2, so it lands 10 beyond the moved support
    // at 950. Using the support shift here would put row and support at one position.
    QCOMPARE(900 + bracket_far_row_shift(2), 960.0);
    QCOMPARE(bracket_support_shift(1), 25.0);
    QCOMPARE(bracket_far_row_shift(3), 85.0);
    // Pc = R W / (W + 100 / W) - R (kf + 1)
    QVERIFY(std::abs(bracket_couple_force(2, 10, 0.5) - (2 * 10 / 20.0 - 2 * 1.5)) < 1e-12);
    // The size is read from the part name, and 0 means the part is not one of the small brackets.
    // Callers have to test for 0 before they use the size for a shift.
    QCOMPARE(small_angle_bracket_size("WK 150/150"), 2);
    QCOMPARE(small_angle_bracket_size("WK 300/200"), 0);
}

void TestBeamStageRules::oneSupportKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("construction");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    // The -1 is a marker inside this table only; the test turns it into the expected moveSupport
    // flag and then skips the position check.
    QTest::addColumn<double>("newX");      // -1: not moved
    QTest::addColumn<QList<double>>("points");
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<double>("holder");

    QTest::newRow("fixed end, orientation 1, wall") << "FF" << "FF" << 1 << 0 << true << false << -1.0 << QList<double>{} << QList<int>{} << 0.0;
    QTest::newRow("fixed end, orientation 0, wall") << "FF" << "FF" << 0 << 0 << false << true << -1.0 << QList<double>{} << QList<int>{} << 0.0;
    // Same support and orientation as the first row, but construction 1 swaps the free side from
    // left to right. Orientation alone does not settle the side of a fixed end.
    QTest::newRow("fixed end, orientation 1, ceiling") << "FF" << "FF" << 1 << 1 << false << true << -1.0 << QList<double>{} << QList<int>{} << 0.0;
    // Neither side is free, yet nothing is refused. An empty refusal list is thus no proof that
    // the member has a side to calculate.
    QTest::newRow("fixed end, orientation 2, wall") << "FF" << "FF" << 2 << 0 << false << false << -1.0 << QList<double>{} << QList<int>{} << 0.0;
    // The part is "FF" as in the rows above, but the kind differs and the side flips, so the kind
    // decides here and not the part name.
    QTest::newRow("steel profile end") << "STF1" << "FF" << 1 << 0 << false << true << -1.0 << QList<double>{} << QList<int>{} << 0.0;
    QTest::newRow("angle bracket size 1") << "WK" << "WK 100/100" << 0 << 0 << true << true << 25.0 << QList<double>{} << QList<int>{} << 0.0;
    // Orientation 1 gives the same two free sides as orientation 0 for size 1; between these two
    // rows only the new position differs, 30 against 25.
    QTest::newRow("angle bracket size 3") << "WK" << "WK 200/200" << 1 << 0 << true << true << 30.0 << QList<double>{} << QList<int>{} << 0.0;
    QTest::newRow("cantilever bracket") << "AK" << "KA 300" << 3 << 0 << false << true << -1.0 << QList<double>{} << QList<int>{} << 0.0;
    QTest::newRow("threaded rod, orientation 1") << "GW" << "GW M10" << 1 << 0 << false << true << -1.0 << QList<double>{} << QList<int>{} << 0.0;
    QTest::newRow("threaded rod, orientation 0") << "GW" << "GW M10" << 0 << 0 << false << false << -1.0 << QList<double>{} << QList<int>{109} << 0.0;
    // The extra point is x = 0 itself, neither the support position 400 nor a member end. The
    // holder rows below add a member end instead: 900 for the right end, -100 for the left.
    QTest::newRow("support element, orientation 3") << "SMD" << "SMD 1" << 3 << 0 << false << true << -1.0 << QList<double>{0} << QList<int>{} << 0.0;
    QTest::newRow("support element, orientation 0") << "SMD" << "SMD 1" << 0 << 0 << false << false << -1.0 << QList<double>{} << QList<int>{248} << 0.0;
    QTest::newRow("strut") << "ST" << "ST 1" << 0 << 0 << false << false << -1.0 << QList<double>{} << QList<int>{250} << 0.0;
    QTest::newRow("loose bearing") << "LL" << "Loslager" << 0 << 0 << false << false << -1.0 << QList<double>{} << QList<int>{162} << 0.0;
    QTest::newRow("holder, orientation 1") << "WBD" << "WB 1" << 1 << 0 << true << false << -1.0 << QList<double>{900} << QList<int>{} << 0.0;
    QTest::newRow("frame holder 80") << "TXWBD" << "WBD T 80-220" << 0 << 0 << false << true << -1.0 << QList<double>{-100} << QList<int>{} << 180.0;
    // Same kind as the row above, so the offset of 125 instead of 180 can come only from the part
    // name.
    QTest::newRow("frame connector 80") << "TXWBD" << "VB T 80" << 0 << 0 << false << true << -1.0 << QList<double>{-100} << QList<int>{} << 125.0;
}

void TestBeamStageRules::oneSupportKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, part);
    QFETCH(int, direction);
    QFETCH(int, construction);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(double, newX);
    QFETCH(QList<double>, points);
    QFETCH(QList<int>, refused);
    QFETCH(double, holder);
    // Support position 400 and member ends -100 and 900 are all different and none is 0, so a
    // result that picks up the wrong one shows in the table. The moved positions 25 and 30 are
    // absolute, not added to 400.
    const OneSupportSetup s = one_support_setup({400, kind, part, direction}, construction, -100, 900);
    QCOMPARE(s.rule.leftSide, left);
    QCOMPARE(s.rule.rightSide, right);
    QCOMPARE(s.moveSupport, newX >= 0);
    if (newX >= 0)
        QCOMPARE(s.newX, newX);
    QCOMPARE(QList<double>(s.fixedPoints.begin(), s.fixedPoints.end()), points);
    QCOMPARE(QList<int>(s.refusals.begin(), s.refusals.end()), refused);
    QCOMPARE(s.rule.holderOffset, holder);
}

// The displacement of a support is capped by the deflection of the member
// over it: at an inner support the member clamped at both neighbours.
void TestBeamStageRules::freeDeflection()
{
    const double EIp = 2.1e7;
    const std::vector<double> x{0, 500, 2000};
    // Clamped at both neighbours with a = 500 and b = 1500, the deflection is P a^3 b^3 / (3 EI'
    // L^3) = 4.21875e17 / 5.04e17 = 0.837. The uneven spans catch a mix-up of the two lengths,
    // which the symmetric case below cannot.
    QVERIFY(std::abs(free_deflection(x, 1, 1, EIp) - 0.837) < 5e-4);
    const std::vector<double> mid{0, 1000, 2000};
    const double L = 2000;
    QVERIFY(std::abs(free_deflection(mid, 1, 1, EIp) - L * L * L / (192 * EIp)) < 1e-12);
    // An end support has one neighbour only, so the member counts as a cantilever of 1000 clamped
    // there, P L^3 / (3 EI').
    QVERIFY(std::abs(free_deflection(mid, 0, 1, EIp) - 1000.0 * 1000 * 1000 / (3 * EIp)) < 1e-12);
}

void TestBeamStageRules::springAndLimit()
{
    // Two supports 1000 apart, force 1 kN, spring 0.5 kN/mm: 2 mm of spring;
    // the free deflection P L^3 / 3 EI' caps it.
    auto run = [](double freeDefl, bool hasSpring, int supports) {
        DeflectionStageInput in;
        // Solves P L^3 / (3 EI') = freeDefl for EI' with P = 1 and L = 1000. The last division by
        // 1000 is needed because the stage input is a thousandth of the EI' in that formula.
        in.bendingStiffness = 1e9 / (3 * freeDefl) / 1000;
        for (int i = 0; i < supports; ++i) {
            DeflectionSupport s;
            s.x = 1000.0 * i;
            s.force = 1;
            s.kind = "GW";
            s.hasSpring = hasSpring;
            s.spring = 0.5;
            in.supports.push_back(s);
        }
        for (int i = 1; i < supports; ++i) {
            // Spans count from 1: entry i runs from support i - 1 to support i, and entry 0 is a
            // filler. With one support the loop does not run and both lists stay empty.
            in.spanStart.resize(supports + 1);
            in.spanEnd.resize(supports + 1);
            in.spanStart[i] = 1000.0 * (i - 1);
            in.spanEnd[i] = 1000.0 * i;
        }
        return beam_deflection_stage(in);
    };
    // The smaller value wins: spring 1 / 0.5 = 2 against a cap of 1.5 gives 1.5, while a cap of
    // 2.5 leaves the 2.
    QVERIFY(std::abs(run(1.5, true, 2).y1[0] - 1.5) < 1e-12);
    QVERIFY(std::abs(run(2.5, true, 2).y1[0] - 2.0) < 1e-12);
    QCOMPARE(run(2.5, false, 2).y1[0], 0.0);
    QCOMPARE(run(2.5, false, 2).db1[0], 0.0);
    // One support: no cap.
    QVERIFY(std::abs(run(1.5, true, 1).y1[0] - 2.0) < 1e-12);

    DeflectionStageInput in;
    in.bendingStiffness = 1e9;
    DeflectionSupport strut;
    strut.kind = "ST";
    strut.force = 1;
    strut.hasSpring = true;
    strut.spring = 2;
    in.supports = {strut};
    // The factor 1.414214 enters twice, giving about 1.3333 instead of the plain force over spring
    // of 0.5. Its rounded digits matter: an exact root of 2 would differ by about 8e-7, far
    // outside the tolerance of 1e-12.
    QVERIFY(std::abs(beam_deflection_stage(in).y1[0] - 1.414214 / 1.5 * 1.414214) < 1e-12);
}

void TestBeamStageRules::bracketRotation()
{
    DeflectionStageInput in;
    in.bendingStiffness = 1e9;
    // The fourth number of a line is the moment. The bracket takes it from the line at its own x =
    // 500, and the rotation uses its size without the sign.
    in.line = {{0, 0, 0, 0, 0}, {500, 1, 1, -200, 0}, {1000, 2, 2, -300, 0}};
    DeflectionSupport w;
    w.x = 500;
    w.force = 1;
    w.kind = "WK";
    w.part = "WK 100/100";
    w.hasSpring = true;
    w.spring = 2;                // f = 0.5
    w.hasRotation = true;
    w.rotation = 4;              // phi = 200 / 4000 = 0.05
    in.supports = {w};
    DeflectionStageResult r = beam_deflection_stage(in);
    QVERIFY(std::abs(r.y1[0] - 0.5) < 1e-12);
    // The rotation acts over the 25 lever arm of a size-1 bracket: 0.05 * 25 + 0.5 = 1.75. It goes
    // into db1 only, and y1 keeps the bare spring displacement.
    QVERIFY(std::abs(r.db1[0] - (0.05 * 25 + 0.5)) < 1e-12);
    // Larger bracket: no lever arm; no rotational stiffness: no rotation.
    in.supports[0].part = "WK 300/200";
    QCOMPARE(beam_deflection_stage(in).db1[0], beam_deflection_stage(in).y1[0]);
    in.supports[0].part = "WK 100/100";
    in.supports[0].hasRotation = false;
    r = beam_deflection_stage(in);
    QCOMPARE(r.db1[0], r.y1[0]);
    // A frame holder reads the second line; a list of one line gives 0.
    DeflectionSupport h;
    h.x = 0;
    h.force = 1;
    h.kind = "TXWBD";
    h.part = "WBD T 80";
    h.hasSpring = true;
    h.spring = 1;
    h.hasRotation = true;
    h.rotation = 220;
    in.supports = {h};
    // With no second line to read, the rotation term drops out and only the spring displacement 1
    // / 1 remains. The list length has to be tested before that access.
    in.line = {{0, 0, 0, 0, 0}};
    r = beam_deflection_stage(in);
    QVERIFY(std::abs(r.db1[0] - 1.0) < 1e-12);
    // The holder sits at x = 0 but its moment comes from the line at 10, so the order of the lines
    // matters here, not their match with the support position.
    in.line = {{0, 0, 0, 0, 0}, {10, 0, 0, -440, 0}};
    r = beam_deflection_stage(in);
    // v = -440 - 180: phi = 620 / 220000, lever 180.
    QVERIFY(std::abs(r.db1[0] - (620.0 / 220000 * 180 + 1)) < 1e-12);
}

void TestBeamStageRules::turningOneSupport()
{
    // A member on one small angle bracket in a wall construction, orientation
    // 1: the line turns about its far end, which keeps its deflection.
    DeflectionStageInput in;
    in.bendingStiffness = 1e9;
    DeflectionSupport w;
    w.x = 25;
    w.force = 0.6;
    w.kind = "WK";
    w.part = "WK 100/100";
    // The turning depends on the orientation, so the flag has to be set together with the value.
    w.hasDirection = true;
    w.direction = 1;
    w.hasSpring = true;
    w.spring = 0.2;   // Y1 = 3
    in.supports = {w};
    in.line = {{0, 0.5, 0.5, 0, 0}, {400, 0.2, 0.2, 0, 0}, {800, 0.1, 0.1, 0, 0}};
    const DeflectionStageResult r = beam_deflection_stage(in);
    QVERIFY(std::abs(r.y1[0] - 3) < 1e-12);
    const double g = 3.0 / 30;
    // The slope is 3 / 30 = 0.1 per mm, and each line gains slope times its distance to the far
    // end at 800: 0.5 + 80 = 80.5 here and 0.2 + 40 = 40.2 at 400. At 800 the distance is 0, which
    // is why the last line keeps 0.1.
    QVERIFY(std::abs(r.line[0].y - (0.5 + g * 800)) < 1e-12);
    QVERIFY(std::abs(r.line[1].yTotal - (0.2 + g * 400)) < 1e-12);
    QCOMPARE(r.line[2].y, 0.1);
}

void TestBeamStageRules::fireTerms()
{
    const double T90 = fire_design_temperature(5, 0);
    // The standard fire curve 20 + 345 log10(8 t + 1) at t = 90 minutes, where 8 * 90 + 1 = 721.
    QVERIFY(std::abs(T90 - (20 + 345 * std::log10(721.0))) < 1e-12);
    QVERIFY(std::abs(T90 - 1005.99) < 0.01);
    QVERIFY(std::abs(hanger_heat_elongation(1000, T90) - 14.59) < 0.005);
    QCOMPARE(fire_design_temperature(0, 300), 300.0);
    // The elongation counts from 20 degrees, hence 280. The rate 0.0123 holds at this temperature
    // only: at T90 it would give about 12.13 instead of 14.59, so the rate must depend on the
    // temperature.
    QVERIFY(std::abs(hanger_heat_elongation(1000, 300) - 0.0123 * 280) < 1e-12);
    // A choice of 9 gives the same temperature as choice 5, whereas choice 0 above takes the
    // temperature passed in.
    QVERIFY(std::abs(fire_design_temperature(9, 0) - T90) < 1e-12);

    // In the fire case a hanger's settlement is its heat elongation and an
    // angle bracket adds 5 T / 1000 to its spring displacement.
    DeflectionStageInput in;
    in.bendingStiffness = 1;
    in.fire = true;
    in.fireChoice = 5;
    DeflectionSupport rod;
    rod.kind = "GW";
    rod.rodLength = 1000;
    DeflectionSupport br;
    br.x = 1000;
    br.kind = "WK";
    br.part = "WK 550/350";
    in.supports = {rod, br};
    in.spanStart = {0, 0};
    in.spanEnd = {0, 1000};
    const DeflectionStageResult r = beam_deflection_stage(in);
    QVERIFY(std::abs(r.y1[0] - 14.5926) < 1e-4);
    QVERIFY(std::abs(r.y1[1] - 5 * T90 / 1000) < 1e-12);
}

void TestBeamStageRules::shortSpans()
{
    // The factor rises linearly from 0 at one rail height to 1 at ten: (100 - 25) / (9 * 25) = 75
    // / 225 = 1 / 3.
    QVERIFY(std::abs(short_span_factor(100, 25, false) - 1.0 / 3) < 1e-12);
    QCOMPARE(short_span_factor(20, 25, true), 0.0);
    QCOMPARE(short_span_factor(20, 25, false), 0.0);   // would be -5/225
    QCOMPARE(short_span_factor(250, 25, false), 1.0);
    // A rail height of 0 would make the divisor 9 h zero, so the factor is 1 without any
    // reduction.
    QCOMPARE(short_span_factor(1000, 0, false), 1.0);
}

static DeflectionStageInput three_springs()
{
    // Spring displacements 2, 0, 1 mm, spans far longer than ten rail heights.
    DeflectionStageInput in;
    in.bendingStiffness = 1e-3;   // free deflection far above the springs
    const double f[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        DeflectionSupport s;
        s.x = 1000.0 * i;
        s.force = 1;
        s.kind = "GW";
        s.hasSpring = f[i] > 0;
        // The spring is the inverse of the wanted displacement under force 1. The middle support
        // wants 0, so it gets no spring at all, which avoids 1 / 0.
        s.spring = f[i] > 0 ? 1 / f[i] : 0;
        in.supports.push_back(s);
    }
    in.spanStart = {0, 0, 1000};
    in.spanEnd = {0, 1000, 2000};
    in.railHeight = 25;
    // The points cover both overhangs, the three supports and both mid-spans, so each branch of
    // the settlement rule has a line to act on.
    for (double x : {-100.0, 0.0, 500.0, 1000.0, 1500.0, 2000.0, 2200.0})
        in.line.push_back({x, 0.1, 0.1, 0, 0});
    return in;
}

void TestBeamStageRules::settlements()
{
    DeflectionStageInput in = three_springs();
    DeflectionStageResult r = beam_deflection_stage(in);
    // Exact comparison of x is fine because these values pass through the stage unchanged. A
    // missing point gives -1, which matches none of the expected totals.
    auto total = [&](double x) {
        for (const auto& l : r.line)
            if (l.x == x)
                return l.yTotal;
        return -1.0;
    };
    QVERIFY(std::abs(total(0) - 2.1) < 1e-12);
    // Halfway between settlements 2 and 0 the line gains their mean: 0.1 + 1 = 1.1.
    QVERIFY(std::abs(total(500) - 1.1) < 1e-12);
    QVERIFY(std::abs(total(1000) - 0.1) < 1e-12);
    QVERIFY(std::abs(total(2000) - 1.1) < 1e-12);
    QVERIFY(std::abs(total(-100) - 2.1) < 1e-12);     // the left overhang moves with its support
    // Unlike the left overhang, the right one continues the slope of the last span: 1 per 1000
    // over 200 more gives 0.2, so the total is 0.1 + 1 + 0.2 = 1.3.
    QVERIFY(std::abs(total(2200) - (0.1 - 200 * (0.0 - 1.0) / 1000 + 1)) < 1e-12);
    for (const auto& l : r.line)
        QCOMPARE(l.y, 0.1);
    QVERIFY(std::abs(r.maxTotal - 2.1) < 1e-12);
    QVERIFY(std::abs(r.difference - 2.0) < 1e-12);

    // A frame beam outside the fire case takes no settlements.
    in.frameBeamWithoutFire = true;
    r = beam_deflection_stage(in);
    for (const auto& l : r.line)
        QCOMPARE(l.yTotal, l.y);

    // No line above zero at the maximum: the difference read-out shows 1.
    in = three_springs();
    for (auto& l : in.line)
        l.y = l.yTotal = -0.5;
    // The springs have to go too; a settlement of 2 would lift the total at x = 0 from -0.5 to
    // 1.5, and the case would no longer be tested.
    for (auto& s : in.supports)
        s.hasSpring = false;
    r = beam_deflection_stage(in);
    QCOMPARE(r.difference, 1.0);

    // A span of length 0 is left out instead of dividing by it.
    in = three_springs();
    // Support and span lists are separate inputs, so moving the support onto its neighbour means
    // changing the end of span 1 and the start of span 2 as well.
    in.supports[1].x = 0;
    in.spanEnd[1] = 0;
    in.spanStart[2] = 0;
    r = beam_deflection_stage(in);
    for (const auto& l : r.line)
        QVERIFY(std::isfinite(l.yTotal));
}

void TestBeamStageRules::frameEndCorrection()
{
    DeflectionStageInput in;
    in.bendingStiffness = 1e9;
    DeflectionSupport a, b;
    a.kind = b.kind = "TXWBD";
    a.part = b.part = "XX";
    b.x = 1000;
    in.supports = {a, b};
    in.spanStart = {0, 0};
    in.spanEnd = {0, 1000};
    in.spanType1 = 4;
    in.frameEnds = true;
    in.line = {{0, 0.4, 0.4, 0, 0}, {500, 1.0, 1.0, 0, 0}, {1000, 0.2, 0.2, 0, 0}};
    const DeflectionStageResult r = beam_deflection_stage(in);
    // Both holders without moment: no displacement of their own, so the line
    // is pulled down to them at the ends.
    QVERIFY(std::abs(r.line[0].y) < 1e-12);
    // The correction runs linearly between the ends, so the middle loses half of each end value:
    // 0.4 / 2 = 0.2 and 0.2 / 2 = 0.1, leaving 0.7.
    QVERIFY(std::abs(r.line[1].y - (1.0 - 0.2 - 0.1)) < 1e-12);
    QVERIFY(std::abs(r.line[2].yTotal) < 1e-12);
}

// The hand-over grid of the continuous member and the take-over of the
// engine's end moments.
void TestBeamStageRules::engineGrid()
{
    BeamInput in;
    in.memberStart = 0;
    in.memberEnd = 2000;
    in.bendingStiffness = 21000;
    in.selfWeight = 2;
    in.supports = {{0, false}, {1000, false}, {2000, false}};
    const BeamResult r = solve_beam(in);
    GridTexts g = engine_input_grid(r.spans, engine_end_code(false, false), 2000);
    // One title column plus three columns per group. The two real spans have an end group on
    // either side here, so 1 + 3 * 4 = 13.
    QCOMPARE(int(g.size()), 13);
    QCOMPARE(g[2][0], QString("5(L)"));
    QCOMPARE(g[5][0], QString("2(L)"));
    QCOMPARE(g[8][0], QString("3(L)"));
    QCOMPARE(g[11][0], QString("6(L)"));
    QCOMPARE(g[1][0], QString("L"));
    QCOMPARE(g[3][0], QString("R"));
    QCOMPARE(g[4][1], QString("0"));      // span 1 starts at support 1
    QCOMPARE(g[5][1], QString("1000"));
    QCOMPARE(g[12][1], QString("2000"));
    QCOMPARE(g[0][2], QString("Kräfte N"));
    // Without end groups only the two real spans remain: 1 + 3 * 2 = 7.
    QCOMPARE(engine_column_count(3, engine_end_code(true, true)), 7);
    g = engine_input_grid(r.spans, 3, 2000);
    QCOMPARE(g[2][0], QString("1(L)"));
    QCOMPARE(g[5][0], QString("1(L)"));
    QCOMPARE(g[1][1], QString("0"));      // the real span 1 comes first
    QCOMPARE(engine_column_count(4, 3), 10);
    BeamSpanData four;
    four.resize(4);
    g = engine_input_grid(four, 3, 3000);
    QCOMPARE(g[2][0], QString("1(L)"));
    QCOMPARE(g[5][0], QString("1(L)"));
    QCOMPARE(g[8][0], QString("1(L)"));
    // Code 1 gives one group more than code 3 for the same four supports: 1 + 3 * 4 = 13 against 1
    // + 3 * 3 = 10.
    QCOMPARE(engine_column_count(4, 1), 13);

    // Row 95: the own end moments of every span group.
    const auto own = engine_own_row(r.spans, engine_input_grid(r.spans, 0, 2000));
    QCOMPARE(own.size(), std::size_t(6));
    // Each group gives two entries, its L and its R column. The first group takes columns 1 and 3,
    // so the third entry is column 4, the left end of span 1.
    QCOMPARE(own[2].first, 4);
    QVERIFY(std::abs(StrToFloat(own[2].second) - r.spans.finalMomentLeft[1]) < 1e-9);

    // An engine that left row 90 empty leaves the own distribution standing.
    QStringList headers(13), row90(13);
    QVERIFY(!engine_moments(headers, row90, 3).has_value());
    headers[2] = "5(L)";
    headers[5] = "2(L)";
    headers[8] = "3(L)";
    // Moments stand in the outer columns of a group, 1 and 3, 4 and 6, 7 and 9; the middle column
    // carries the header and stays empty in this row.
    row90[1] = "10";
    row90[3] = "20";
    row90[4] = "30";
    row90[6] = "40";
    row90[7] = "50";
    row90[9] = "60";
    const auto m = engine_moments(headers, row90, 3);
    QVERIFY(m.has_value());
    QCOMPARE(m->finalLeft[0], 10.0);
    QCOMPARE(m->finalRight[0], 20.0);
    QCOMPARE(m->finalLeft[1], 30.0);
    QCOMPARE(m->finalRight[2], 60.0);
    // Text that is not a number has to throw, unlike the empty row above, which gives no result
    // and leaves the own moments in force.
    row90[4] = "x";
    QVERIFY_THROWS_EXCEPTION(EConvertError, engine_moments(headers, row90, 3));
}

PONTIX_TEST_MAIN(TestBeamStageRules)
#include "tst_beam_stage_rules.moc"
