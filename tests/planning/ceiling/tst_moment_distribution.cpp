#include "testmain.h"

#include "../statics/BeamFeModel.h"
#include "MomentDistribution.h"
#include "SysUtils.h"

#include <cmath>

using namespace ceiling;

namespace {

struct DistSpanLoads {
    double q = 0;                                  // N/mm over the span
    std::vector<std::pair<double, double>> points; // (x, P)
};

// Hogging fixed-end moments of a span clamped at both ends.
std::pair<double, double> dist_fixed_end(double a, double b, const DistSpanLoads& l)
{
    const double L = b - a;
    double hl = l.q * L * L / 12, hr = hl;
    for (auto [x, P] : l.points) {
        if (x <= a || x >= b)
            continue;
        const double al = x - a, be = b - x;
        hl += P * al * be * be / (L * L);
        hr += P * al * al * be / (L * L);
    }
    return {hl, hr};
}

// Hogging moment at the support of an overhang of length c (measured from
// the support outward) with the loads standing on it.
double dist_overhang(double support, double tip, const DistSpanLoads& l)
{
    double h = l.q * (tip - support) * (tip - support) / 2;
    for (auto [x, P] : l.points)
        if ((tip < support && x >= tip && x < support) || (tip > support && x > support && x <= tip))
            h += P * std::fabs(x - support);
    return std::fabs(h);
}

// A continuous rail with overhangs at both ends (or clamped ends): the
// worksheet's input as the beam analysis lays it out, the pinned ends next
// to the overhangs carrying the overhang moments.
struct DistCase {
    std::vector<double> supports;   // x of the supports
    double start = 0, end = 0;      // rail ends (equal to the outer supports for clamped ends)
    bool clamped = false;
    double q = 0;
    std::vector<std::pair<double, double>> points;
};

DistSpanLoads dist_loads(const DistCase& c)
{
    return {c.q, c.points};
}

std::vector<RailSpan> dist_spans(const DistCase& c)
{
    const DistSpanLoads l = dist_loads(c);
    std::vector<RailSpan> spans;
    const std::size_t n = c.supports.size();
    if (c.clamped) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const auto [hl, hr] = dist_fixed_end(c.supports[i], c.supports[i + 1], l);
            spans.push_back({QStringLiteral("1(L)"), c.supports[i], c.supports[i + 1], hl, -hr});
        }
        return spans;
    }
    const double ho1 = dist_overhang(c.supports.front(), c.start, l);
    const double ho2 = dist_overhang(c.supports.back(), c.end, l);
    spans.push_back({QStringLiteral("5(L)"), c.start, c.supports.front(), 0, -ho1});
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto [hl, hr] = dist_fixed_end(c.supports[i], c.supports[i + 1], l);
        const bool first = i == 0, last = i + 2 == n;
        RailSpan s{QStringLiteral("1(L)"), c.supports[i], c.supports[i + 1], hl, -hr};
        if (first) {
            s.code = QStringLiteral("2(L)");
            s.momentLeft = ho1;
            s.momentRight = -hr - 0.5 * hl;   // the pinned end released
        }
        if (last) {
            s.code = QStringLiteral("3(L)");
            s.momentRight = -ho2;
            s.momentLeft = (first ? ho1 : hl) + 0.5 * hr;
            if (first)
                s.momentLeft = hl + 0.5 * hr;
        }
        spans.push_back(s);
    }
    spans.push_back({QStringLiteral("6(L)"), c.supports.back(), c.end, ho2, 0});
    return spans;
}

// Hogging support moments of the same rail from the finite-element model.
std::vector<double> dist_reference(const DistCase& c)
{
    FeBeamCase fe;
    fe.EI = 1e9;
    fe.start = c.start;
    fe.end = c.end;
    for (std::size_t i = 0; i < c.supports.size(); ++i)
        fe.supports.push_back({c.supports[i], c.clamped && (i == 0 || i + 1 == c.supports.size()), 0});
    for (auto [x, P] : c.points)
        fe.points.push_back({x, P, 0});
    if (c.q != 0)
        fe.udls.push_back({c.start, c.end, c.q});
    FeBeam beam(fe);
    std::vector<double> h;
    for (double x : c.supports)
        h.push_back(-beam.moment(x));
    return h;
}

// Largest deviation of the balanced support moments (taken on both sides of
// every support) from the finite-element ones, relative to the largest.
double dist_worst_deviation(const DistCase& c)
{
    const BalancedRail r = distribute_rail_moments(dist_spans(c), 7.1);
    if (!r.balanced)
        return 1e9;
    const std::vector<double> ref = dist_reference(c);
    double largest = 0;
    for (double h : ref)
        largest = std::max(largest, std::fabs(h));
    const std::size_t first = c.clamped ? 0 : 1;
    double worst = 0;
    for (std::size_t i = 0; i < c.supports.size(); ++i) {
        // Support i is the right end of span first+i-1 and the left end of span first+i.
        if (i + first >= 1)
            worst = std::max(worst, std::fabs(-r.right[i + first - 1] - ref[i]) / largest);
        if (i + first < r.left.size())
            worst = std::max(worst, std::fabs(r.left[i + first] - ref[i]) / largest);
    }
    return worst;
}

}

class TestMomentDistribution : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }

    // Two overhangs and two spans of 1000 and 1500 mm. Both spans stand on a
    // pinned support at their outer end (the overhang's moment there is
    // known), so both distribute as members with a pinned far end, 0.75 of
    // their stiffness each: 0.75/1000 against 0.75/1500 gives 0.6 / 0.4.
    void factorsOfTwoSpansBetweenOverhangs()
    {
        DistCase c{{500, 1500, 3000}, 0, 3500, false, 0.02, {}};
        const std::vector<RailSpan> spans = dist_spans(c);
        const BalancedRail r = distribute_rail_moments(spans, 7.1);
        QVERIFY(r.balanced);
        QCOMPARE(FormatFloat(QStringLiteral("0.00000000"), r.factorRight[1]), QStringLiteral("0,60000000"));
        QCOMPARE(FormatFloat(QStringLiteral("0.00000000"), r.factorLeft[2]), QStringLiteral("0,40000000"));
        // Three-moment equation with the overhang moments 2500 N*mm at both
        // outer supports: 2500*1000 + 2*M*2500 + 2500*1500
        // = 0.02*1000^3/4 + 0.02*1500^3/4, so M = 3125 N*mm at the joint.
        QCOMPARE(FormatFloat(QStringLiteral("0.0000"), r.left[2]), QStringLiteral("3125,0000"));
        QCOMPARE(FormatFloat(QStringLiteral("0.0000"), r.right[1]), QStringLiteral("-3125,0000"));
        // The joint is balanced once: the cycles change nothing there.
        GridCells input(13, std::vector<QString>(4));
        const DistributionSheet sheet = [&] {
            for (std::size_t k = 0; k < spans.size(); ++k) {
                const int col = 3 * static_cast<int>(k) + 1;
                input[col][0] = QStringLiteral("L");
                input[col + 1][0] = spans[k].code;
                input[col + 2][0] = QStringLiteral("R");
                input[col][1] = FormatFloat(QStringLiteral("0"), spans[k].xLeft);
                input[col + 1][1] = FormatFloat(QStringLiteral("0"), spans[k].xRight - spans[k].xLeft);
                input[col + 2][1] = FormatFloat(QStringLiteral("0"), spans[k].xRight);
                input[col][3] = FormatFloat(QStringLiteral("0.00000000"), spans[k].momentLeft);
                input[col + 2][3] = FormatFloat(QStringLiteral("0.00000000"), spans[k].momentRight);
            }
            return run_moment_distribution(input, QStringLiteral("7,100"));
        }();
        for (int col : {6, 7})
            QCOMPARE(sheet.sheet[col][90], sheet.sheet[col][10]);
        // Both overhang moments reach the joint in the carry-over row: half
        // of the left one (2500) and of the right one (-2500).
        QCOMPARE(sheet.sheet[6][8], QStringLiteral("1250,00000000"));
        QCOMPARE(sheet.sheet[7][8], QStringLiteral("-1250,00000000"));
        // The overhang rows take the first support's x and mirror the moments.
        QCOMPARE(sheet.input[2][1], QStringLiteral("500"));
        QCOMPARE(sheet.input[3][1], QStringLiteral("500"));
        QCOMPARE(sheet.sheet[11][1], QStringLiteral("500"));   // right overhang length 3500 - 3000
        QCOMPARE(StrToFloat(sheet.sheet[3][3]), -StrToFloat(sheet.input[4][3]));
        // Labels of the protocol.
        QCOMPARE(sheet.sheet[0][4], QStringLiteral("Iy"));
        QCOMPARE(sheet.sheet[2][4], QStringLiteral("7,1000"));
        QCOMPARE(sheet.sheet[0][7], QStringLiteral("0"));
        QCOMPARE(sheet.sheet[0][10], QStringLiteral("Summe"));
        QCOMPARE(sheet.sheet[0][11], QStringLiteral("9<--"));    // cycle 9, copied up
        QCOMPARE(sheet.sheet[0][19], QStringLiteral("10<--"));
        QCOMPARE(sheet.sheet[0][83], QStringLiteral("18<--"));
        QCOMPARE(sheet.sheet[0][87], QStringLiteral("18-->"));
        QVERIFY(sheet.sheet[5][8].startsWith(QStringLiteral("Su=")));
    }

    // Two spans between clamped rail ends: the interior joint is balanced in
    // the opening sweep; only the first end column gains its carry-over.
    void clampedTwoSpans()
    {
        DistCase c{{0, 1000, 2500}, 0, 2500, true, 0.0, {{400, 1000}, {1800, 500}}};
        const std::vector<RailSpan> spans = dist_spans(c);
        const BalancedRail r = distribute_rail_moments(spans, 7.1);
        QVERIFY(r.balanced);
        const std::vector<double> ref = dist_reference(c);
        QVERIFY(std::fabs(r.right[0] - (-ref[1])) <= 1e-3 * std::fabs(ref[1]));
        QVERIFY(std::fabs(r.left[1] - ref[1]) <= 1e-3 * std::fabs(ref[1]));
        QVERIFY(std::fabs(r.left[0] - ref[0]) <= 1e-3 * std::fabs(ref[0]));
        QVERIFY(std::fabs(r.right[1] - (-ref[2])) <= 1e-3 * std::fabs(ref[2]));
        QCOMPARE(r.right[0] + r.left[1], 0.0);
    }

    // Continuous rails against the finite-element model: hogging moments
    // at every support within 0.1 % of the largest.
    void againstFiniteElements_data()
    {
        QTest::addColumn<std::vector<double>>("supports");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("clamped");
        QTest::addColumn<double>("q");
        QTest::addColumn<std::vector<std::pair<double, double>>>("points");
        using P = std::vector<std::pair<double, double>>;
        QTest::newRow("3 spans, overhangs, udl") << std::vector<double>{300, 1300, 2500, 3400} << 0.0 << 3800.0 << false
                                                 << 0.05 << P{};
        QTest::newRow("3 spans, overhangs, points") << std::vector<double>{200, 1200, 2000, 3500} << 0.0 << 3700.0
                                                    << false << 0.0 << P{{100, 400}, {700, 1500}, {1600, 800}, {3000, 1200}, {3650, 300}};
        QTest::newRow("5 spans, overhangs, mixed") << std::vector<double>{400, 1400, 2000, 3200, 4000, 5500} << 0.0
                                                   << 6000.0 << false << 0.03 << P{{900, 700}, {2600, 2000}, {5800, 250}};
        QTest::newRow("4 spans, clamped ends") << std::vector<double>{0, 1000, 2200, 3000, 4500} << 0.0 << 4500.0
                                               << true << 0.04 << P{{500, 900}, {3600, 1400}};
    }
    void againstFiniteElements()
    {
        QFETCH(std::vector<double>, supports);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(bool, clamped);
        QFETCH(double, q);
        using P = std::vector<std::pair<double, double>>;
        QFETCH(P, points);
        const double worst = dist_worst_deviation({supports, start, end, clamped, q, points});
        qInfo("largest deviation %.6f %% of the largest support moment", worst * 100);
        QVERIFY2(worst <= 1e-3, qPrintable(QString::number(worst * 100) + QStringLiteral(" %")));
    }

    // Two spans between two overhangs (three supports): the joint is
    // balanced once, which is exact only when both overhang moments reach
    // it and both spans count as pinned at their far end. Zero-length
    // overhangs are the layout of a rail that ends at its outer supports.
    void twoSpansBetweenOverhangs_data()
    {
        QTest::addColumn<std::vector<double>>("supports");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("q");
        QTest::addColumn<std::vector<std::pair<double, double>>>("points");
        using P = std::vector<std::pair<double, double>>;
        QTest::newRow("1000/1500, udl and points") << std::vector<double>{500, 1500, 3000} << 0.0 << 3500.0 << 0.02
                                                   << P{{1000, 600}, {2200, 900}};
        QTest::newRow("1000/1500, udl only") << std::vector<double>{500, 1500, 3000} << 0.0 << 3500.0 << 0.02 << P{};
        QTest::newRow("equal spans, udl, point in first span") << std::vector<double>{300, 1300, 2300} << 0.0
                                                               << 2600.0 << 2.0 << P{{700, 1000}};
        QTest::newRow("rail ends at the supports, udl, point") << std::vector<double>{0, 1000, 2000} << 0.0 << 2000.0
                                                               << 2.0 << P{{500, 1000}};
        QTest::newRow("unequal spans, points only") << std::vector<double>{200, 1800, 2500} << 0.0 << 2900.0 << 0.0
                                                    << P{{100, 400}, {900, 1500}, {2100, 700}, {2800, 300}};
        QTest::newRow("long right overhang, heavy tip") << std::vector<double>{400, 1200, 3200} << 0.0 << 4000.0
                                                        << 0.5 << P{{1600, 800}, {4000, 1200}};
    }
    void twoSpansBetweenOverhangs()
    {
        QFETCH(std::vector<double>, supports);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, q);
        using P = std::vector<std::pair<double, double>>;
        QFETCH(P, points);
        const DistCase c{supports, start, end, false, q, points};
        const double worst = dist_worst_deviation(c);
        qInfo("largest deviation %.6f %% of the largest support moment", worst * 100);
        QVERIFY2(worst <= 1e-3, qPrintable(QString::number(worst * 100) + QStringLiteral(" %")));
        // The overhang moments stand at the outer supports.
        const BalancedRail r = distribute_rail_moments(dist_spans(c), 7.1);
        QCOMPARE(r.left[1], -r.right[0]);
        QCOMPARE(r.right[2], -r.left[3]);
    }

    // Faults that would divide by zero end with a message and no values.
    void undefinedLayouts()
    {
        std::vector<RailSpan> zero{{QStringLiteral("1(L)"), 0, 1000, 10, -10}, {QStringLiteral("1(L)"), 1000, 1000, 0, 0},
                                   {QStringLiteral("1(L)"), 1000, 2000, 10, -10}};
        QVERIFY(!distribute_rail_moments(zero, 7.1).balanced);
        QVERIFY(!distribute_rail_moments(zero, 7.1).error.isEmpty());
        std::vector<RailSpan> misplaced{{QStringLiteral("3(L)"), 0, 1000, 10, -10}, {QStringLiteral("6(L)"), 1000, 1200, 0, 0},
                                        {QStringLiteral("1(L)"), 1200, 2000, 10, -10}};
        QVERIFY(!distribute_rail_moments(misplaced, 7.1).balanced);
        QVERIFY(!distribute_rail_moments(misplaced, 7.1).error.isEmpty());
        std::vector<RailSpan> ok{{QStringLiteral("1(L)"), 0, 1000, 10, -10}, {QStringLiteral("1(L)"), 1000, 2000, 10, -10}};
        const BalancedRail noIy = distribute_rail_moments(ok, 0);
        QVERIFY(!noIy.balanced);
        QVERIFY(noIy.error.isEmpty());
        // A moment cell that is no number raises the conversion error.
        GridCells g(7, std::vector<QString>(4));
        g[2][0] = QStringLiteral("1(L)");
        g[5][0] = QStringLiteral("1(L)");
        g[2][1] = QStringLiteral("1000");
        g[5][1] = QStringLiteral("x");
        QVERIFY_THROWS_EXCEPTION(EConvertError, run_moment_distribution(g, QStringLiteral("7,1")));
    }

    // A single span between two clamped ends has no joint: row 90 holds the
    // starting moments.
    void singleSpan()
    {
        std::vector<RailSpan> one{{QStringLiteral("1(L)"), 0, 1000, 1234.5, -987.25}};
        const BalancedRail r = distribute_rail_moments(one, 7.1);
        QVERIFY(r.balanced);
        QCOMPARE(r.left[0], 1234.5);
        QCOMPARE(r.right[0], -987.25);
    }
};

PONTIX_TEST_MAIN(TestMomentDistribution)
#include "tst_moment_distribution.moc"
