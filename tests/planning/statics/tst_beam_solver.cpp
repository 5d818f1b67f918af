// The beam analysis held against an independent finite-element model:
// reactions, support moments, and the deflection and bending moment of every
// sample of the deflection list, for members on one, two and more supports.
#include "testmain.h"
#include "BeamCases.h"
#include "BeamFeModel.h"
#include "BeamLoadRows.h"
#include "BeamSolver.h"

#include <QTest>

#include <algorithm>
#include <cmath>

class TestBeamSolver : public QObject {
    Q_OBJECT
private slots:
    void againstFiniteElements_data();
    void againstFiniteElements();
    void acceptanceNumbers();
    void mendedTerms();
    void refusedInputs();
    void listGeometry();
};

void TestBeamSolver::againstFiniteElements_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << static_cast<int>(i);
}

void TestBeamSolver::againstFiniteElements()
{
    QFETCH(int, index);
    const Case& c = cases()[static_cast<std::size_t>(index)];
    const BeamResult r = solve_beam(input_of(c));
    QVERIFY2(r.ok, qPrintable(r.error));
    const FeBeam fe(fe_of(c));

    QCOMPARE(r.reactions.size(), c.supports.size());
    double sum = 0, load = c.G;
    for (std::size_t k = 0; k < c.supports.size(); ++k) {
        sum += r.reactions[k];
        QVERIFY2(std::abs(r.reactions[k] - fe.reaction(k)) <= c.tolForce,
                 qPrintable(QString("support %1: %2 vs %3").arg(k).arg(r.reactions[k], 0, 'g', 10).arg(fe.reaction(k), 0, 'g', 10)));
    }
    for (const auto& p : c.points)
        load += p.P;
    for (const auto& u : c.udls)
        load += u.q * (u.b - u.a) / 1000;
    QVERIFY2(std::abs(sum - load) <= c.tolForce * 5, qPrintable(QString("equilibrium %1 vs %2").arg(sum).arg(load)));

    double ymax = 0, mmax = 0;
    for (const auto& s : r.samples) {
        ymax = std::max(ymax, std::abs(fe.deflection(s.x)));
        mmax = std::max(mmax, std::abs(fe.moment(s.x)));
    }
    QVERIFY(!r.samples.empty());
    const std::size_t e = c.supports.size();
    for (std::size_t k = 0; k < e; ++k) {
        const bool rightSide = e == 1 ? c.end > c.supports[0].x : k + 1 < e;
        const double m = fe.moment(c.supports[k].x, rightSide ? 1 : -1);
        QVERIFY2(std::abs(r.supportMoments[k] - m) <= c.tolRel * mmax + 1e-7,
                 qPrintable(QString("support moment %1: %2 vs %3").arg(k).arg(r.supportMoments[k]).arg(m)));
    }
    auto onMomentPoint = [&](double x) {
        for (const auto& p : c.points)
            if (p.M != 0 && std::abs(p.x - x) < 0.02)
                return true;
        for (const auto& s : c.supports)
            if (s.clamped && std::abs(s.x - x) < 0.02)
                return true;
        return false;
    };
    for (const auto& s : r.samples) {
        QVERIFY(s.x >= c.start - 1e-9 && s.x <= c.end + 1e-9);
        // The first tail point of an overhang carries the values of the
        // point 0.01 mm nearer the support.
        double y = fe.deflection(s.x);
        for (double dx : {-0.01, 0.01})
            if (std::abs(s.y - fe.deflection(s.x + dx)) < std::abs(s.y - y))
                y = fe.deflection(s.x + dx);
        QVERIFY2(std::abs(s.y - y) <= c.tolRel * ymax * 10 + 1e-6,
                 qPrintable(QString("deflection at %1: %2 vs %3").arg(s.x).arg(s.y, 0, 'g', 10).arg(y, 0, 'g', 10)));
        if (onMomentPoint(s.x))
            continue;
        const double m = fe.moment(s.x);
        QVERIFY2(std::abs(s.moment - m) <= c.tolRel * mmax * 10 + 1e-4,
                 qPrintable(QString("moment at %1: %2 vs %3").arg(s.x).arg(s.moment, 0, 'g', 10).arg(m, 0, 'g', 10)));
    }
}

// The figures the construction's statics are signed off with.
void TestBeamSolver::acceptanceNumbers()
{
    struct Row {
        const char* name;
        Case c;
        std::vector<double> x3;
        double tol;
    };
    const std::vector<Row> rows = {
        {"0/1000/3000, G 3", {"", 0, 3000, {{0}, {1000}, {3000}}, {}, {}, 3}, {0.125, 2.0625, 0.8125}, 1e-9},
        {"0/1000/2000, G 2", {"", 0, 2000, {{0}, {1000}, {2000}}, {}, {}, 2}, {0.375, 1.25, 0.375}, 1e-9},
        {"0/1000/2000/3000, G 3", {"", 0, 3000, {{0}, {1000}, {2000}, {3000}}, {}, {}, 3}, {0.4, 1.1, 1.1, 0.4}, 1e-9},
        {"0/1000/3000, two forces", {"", 0, 3000, {{0}, {1000}, {3000}}, {{500, 1, 0}, {2200, 2, 0}}, {}},
         {-0.0105, 2.06575, 0.94475}, 1e-9},
        {"0/1200/2000/3500 with loads", {"", 0, 3500, {{0}, {1200}, {2000}, {3500}},
                                         {{600, 1, 0}, {1500, 0.5, 0}, {3000, 2, 0}}, {}, 1},
         {0.55838, 0.94455, 1.68215, 1.31493}, 5e-6},
    };
    for (const Row& row : rows) {
        const BeamResult r = solve_beam(input_of(row.c));
        QVERIFY2(r.ok, row.name);
        for (std::size_t k = 0; k < row.x3.size(); ++k)
            QVERIFY2(std::abs(r.reactions[k] - row.x3[k]) <= row.tol,
                     qPrintable(QString("%1, support %2: %3").arg(row.name).arg(k).arg(r.reactions[k], 0, 'g', 10)));
    }

    // 1 kN at mid-span of 1000 mm, Iy 10 cm^4: P L^3 / 48 EI.
    const BeamResult mid = solve_beam(input_of(cases()[0]));
    double ymax = 0;
    for (const auto& s : mid.samples)
        ymax = std::max(ymax, s.y);
    QCOMPARE(qRound(ymax * 1000), 992);

    // Classic span values: the hinged, the held and the propped span under a
    // force at mid-span.
    auto span = [](bool heldLeft, bool heldRight) {
        Case c{"", 0, 1000, {{0, heldLeft}, {1000, heldRight}}, {{500, 1, 0}}, {}};
        return solve_beam(input_of(c));
    };
    const BeamResult t4 = span(false, false), t1 = span(true, true), t2 = span(false, true);
    QCOMPARE(t4.spans.spanType[1], 4);
    QVERIFY(std::abs(t4.reactions[0] - 0.5) < 1e-12 && t4.spans.momentLeft[1] == 0 && t4.spans.momentRight[1] == 0);
    QCOMPARE(t1.spans.spanType[1], 1);
    QVERIFY(std::abs(t1.spans.momentLeft[1] - 125) < 1e-9 && std::abs(t1.spans.momentRight[1] - 125) < 1e-9);
    QCOMPARE(t2.spans.spanType[1], 2);
    QVERIFY(std::abs(t2.reactions[0] - 5.0 / 16) < 1e-12 && std::abs(t2.reactions[1] - 11.0 / 16) < 1e-12);
    QVERIFY(std::abs(t2.spans.momentRight[1] - 3.0 * 1000 / 16) < 1e-9);
}

// Terms that had to be set right against the plain mechanics.
void TestBeamSolver::mendedTerms()
{
    // A point moment on a span held at both ends also moves the reactions by
    // its end moments: 1 kN*mm at 300 on 1000 mm.
    {
        Case c{"", 0, 1000, {{0, true}, {1000, true}}, {{300, 0, 1}}, {}};
        const BeamResult r = solve_beam(input_of(c));
        QVERIFY(std::abs(r.reactions[0] - -0.00126) < 1e-9);
        QVERIFY(std::abs(r.reactions[1] - 0.00126) < 1e-9);
    }
    // A full load on a propped span: strips at their centres keep the whole
    // load (1 kN/m over 1000 mm).
    {
        BeamInput in;
        in.memberStart = 0;
        in.memberEnd = 1000;
        in.bendingStiffness = 21000;
        in.loads = {{0, 0, 0, 1, 1000}, {1000, 0, 0, 0, 0}};
        in.supports = {{0, false}, {1000, true}};
        BeamResult r = solve_beam(in);
        QVERIFY(std::abs(r.reactions[0] - 0.37484) < 1e-5 && std::abs(r.reactions[1] - 0.62516) < 1e-5);
        in.supports = {{0, true}, {1000, false}};
        r = solve_beam(in);
        QVERIFY(std::abs(r.reactions[0] - 0.62503) < 1e-5 && std::abs(r.reactions[1] - 0.37498) < 1e-5);
    }
    // An overhang beyond a held end goes into the clamp; the one beyond the
    // hinged end still enters the span (left overhang unloaded, no self weight).
    {
        Case c{"", -100, 1200, {{0, true}, {1000}}, {{1200, 1, 0}}, {}};
        const BeamResult r = solve_beam(input_of(c));
        QCOMPARE(r.spans.spanType[0], 5);
        QCOMPARE(r.spans.spanType[1], 3);
        QCOMPARE(r.spans.spanType[2], 6);
        QVERIFY(std::abs(r.reactions[0] - -0.3) < 1e-12 && std::abs(r.reactions[1] - 1.3) < 1e-12);
        QVERIFY(std::abs(std::abs(r.spans.momentLeft[1]) - 100) < 1e-9);
        Case m{"", -200, 1100, {{0}, {1000, true}}, {{-200, 1, 0}}, {}};
        const BeamResult rm = solve_beam(input_of(m));
        QVERIFY(std::abs(rm.reactions[0] - 1.3) < 1e-12 && std::abs(rm.reactions[1] - -0.3) < 1e-12);
    }
    // A span without any load point inside still gets its line, and an
    // unloaded right overhang its tail.
    {
        BeamInput in;
        in.memberStart = 0;
        in.memberEnd = 1300;
        in.bendingStiffness = 21000;
        in.selfWeight = 1.3;
        in.supports = {{0, false}, {1000, false}};
        const BeamResult r = solve_beam(in);
        QVERIFY(r.ok);
        QVERIFY(r.samples.size() > 100);
        QCOMPARE(r.samples.back().x, 1300.0);
        Case c{"", 0, 1300, {{0}, {1000}}, {}, {}, 1.3};
        const FeBeam fe(fe_of(c));
        QVERIFY(std::abs(r.samples.back().y - fe.deflection(1300)) < 1e-6);
        QVERIFY(std::abs(r.samples[100].y - fe.deflection(r.samples[100].x)) < 1e-6);
    }
    // More load rows than the old fixed arrays held: all of them reach the
    // deflection line as well as the reactions.
    {
        BeamInput in;
        in.memberStart = 0;
        in.memberEnd = 1210;
        in.bendingStiffness = 21000;
        in.supports = {{0, false}, {1210, false}};
        Case c{"", 0, 1210, {{0}, {1210}}, {}, {}};
        for (int j = 1; j <= 120; ++j) {
            in.loads.push_back({10.0 * j, 0.01, 0, 0, 0});
            c.points.push_back({10.0 * j, 0.01, 0});
        }
        const BeamResult r = solve_beam(in);
        const FeBeam fe(fe_of(c));
        QVERIFY(std::abs(r.reactions[0] - fe.reaction(0)) < 1e-9);
        for (const auto& s : r.samples)
            QVERIFY(std::abs(s.y - fe.deflection(s.x)) < 1e-6);
    }
    // A force standing on the held left support is taken by the support: the
    // moment line of the span does not carry it.
    {
        Case c{"", 0, 1000, {{0, true}, {1000}}, {{0, 2, 0}, {400, 1, 0}}, {}};
        const BeamResult r = solve_beam(input_of(c));
        const FeBeam fe(fe_of(c));
        for (const auto& s : r.samples)
            QVERIFY2(std::abs(s.moment - fe.moment(s.x)) < 1e-6, qPrintable(QString::number(s.x)));
    }
}

void TestBeamSolver::refusedInputs()
{
    BeamInput in;
    in.memberStart = 0;
    in.memberEnd = 1000;
    in.bendingStiffness = 21000;
    QVERIFY(!solve_beam(in).ok);   // no support
    in.supports = {{0, false}, {0, false}};
    QVERIFY(!solve_beam(in).ok);   // two supports at one position
    in.supports = {{0, false}, {1000, false}};
    in.bendingStiffness = 0;
    QVERIFY(!solve_beam(in).ok);
    in.bendingStiffness = 21000;
    in.memberEnd = 0;
    QVERIFY(!solve_beam(in).ok);
    // One support on which the member continues nowhere: no force, no line.
    in.memberEnd = 1000;
    in.supports = {{500, false}};
    in.loads = {{700, 1, 0, 0, 0}};
    const BeamResult r = solve_beam(in);
    QVERIFY(r.ok);
    QCOMPARE(r.reactions.at(0), 0.0);
    QVERIFY(r.samples.empty());
}

// Where the list puts its points: from the support to a load point in fiftieths,
// then on to the far support in two-hundredths (two supports) or fiftieths
// (more supports); the tails of the overhangs.
void TestBeamSolver::listGeometry()
{
    BeamInput in;
    in.memberStart = -200;
    in.memberEnd = 1000;
    in.bendingStiffness = 21000;
    in.supports = {{0, false}, {1000, false}};
    in.loads = {{500, 1, 0, 0, 0}};
    BeamResult r = solve_beam(in);
    QCOMPARE(r.samples.size(), std::size_t(51 + 200 + 2));
    QCOMPARE(r.samples[0].x, 0.0);
    QCOMPARE(r.samples[1].x, 10.0);
    QCOMPARE(r.samples[50].x, 500.0);
    QCOMPARE(r.samples[51].x, 502.5);
    QCOMPARE(r.samples[250].x, 1000.0);
    QCOMPARE(r.samples[251].x, -0.01);
    QCOMPARE(r.samples[252].x, -200.0);

    in.memberStart = 0;
    in.memberEnd = 2000;
    in.supports = {{0, false}, {1000, false}, {2000, false}};
    in.loads = {{500, 1, 0, 0, 0}, {1500, 1, 0, 0, 0}};
    r = solve_beam(in);
    QCOMPARE(r.samples.size(), std::size_t(4 * 51));
    QCOMPARE(r.samples[51].x, 500.0);
    QCOMPARE(r.samples[52].x, 510.0);

    // A cantilever on one clamped support, loaded at its free end, on
    // either side: the line reaches the tip, where it deflects most
    // (F L^3 / 3 EI).
    const double tip = 1.0 * 1000 * 1000 * 1000 / (3 * 21000 * 1000.0);
    for (const bool toTheLeft : {true, false}) {
        in.memberStart = 0;
        in.memberEnd = 1000;
        in.supports = {{toTheLeft ? 1000.0 : 0.0, true}};
        in.loads = {{toTheLeft ? 0.0 : 1000.0, 1, 0, 0, 0}};
        in.oneSupport.leftSide = toTheLeft;
        in.oneSupport.rightSide = !toTheLeft;
        r = solve_beam(in);
        QVERIFY(r.ok);
        const auto deepest = std::max_element(r.samples.begin(), r.samples.end(),
                                              [](const BeamSample& a, const BeamSample& b) { return a.y < b.y; });
        QVERIFY(deepest != r.samples.end());
        QCOMPARE(deepest->x, toTheLeft ? 0.0 : 1000.0);
        QVERIFY2(std::abs(deepest->y - tip) < 1e-9 * tip, qPrintable(QString::number(deepest->y)));
    }
}

PONTIX_TEST_MAIN(TestBeamSolver)
#include "tst_beam_solver.moc"
