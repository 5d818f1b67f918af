// The ceiling chain on a desktop whose C library writes numbers with a
// decimal comma: the textbook cases of a continuous rail on anchors, held
// against their closed forms. The chain rounds its values as its texts
// do; a rounding that went through the C library's locale read "0,5" as 0
// and turned the rail into a row of simply supported spans.
#include "testmain.h"

#include "numeric_locale.h"

#include "CeilingChain.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

using namespace ceiling;

// Named, not anonymous: the folder's tests build as one unit.
namespace comma_locale {

// What a rail on anchors carries by hand: N and N*mm, sagging positive.
struct CommaHand {
    std::vector<double> forces;    // anchor by anchor, upward positive
    std::vector<double> moments;   // at the anchors
    double largest = 0, smallest = 0;
};

struct CommaRail {
    int length = 0;                           // mm
    double weight = 0;                        // kg/m
    std::vector<int> anchors;                 // mm
    std::vector<std::pair<int, double>> points;   // mm, N downward
};

// A rail of L on two anchors a < b under its own weight q (N/mm) and a
// point load P at x: the two equilibrium equations, the overhangs as
// cantilevers, the largest sagging where the shear changes sign.
CommaHand two_anchors_by_hand(double L, double a, double b, double q, double P, double x)
{
    const double s = b - a;
    const double right = (q * L * (L / 2 - a) + P * (x - a)) / s;
    const double left = q * L + P - right;
    auto moment = [&](double at) {
        double m = -q * at * at / 2;
        if (at > a)
            m += left * (at - a);
        if (at > b)
            m += right * (at - b);
        if (at > x)
            m -= P * (at - x);
        return m;
    };
    CommaHand hand{{left, right}, {moment(a), moment(b)}, 0, 0};
    // The moment is a parabola between the anchors and the load: its
    // extremes lie at the anchors, under the load, the rail's ends or
    // where the shear is zero.
    std::vector<double> candidates = {0, a, b, x, L};
    if (q > 0)
        for (double zero : {left / q, (left - P) / q, (left + right - P) / q})
            if (zero > 0 && zero < L)
                candidates.push_back(zero);
    hand.largest = hand.smallest = moment(candidates.front());
    for (double at : candidates) {
        hand.largest = std::max(hand.largest, moment(at));
        hand.smallest = std::min(hand.smallest, moment(at));
    }
    return hand;
}

// Two equal spans s on three anchors, P in the middle of each, no weight
// and unloaded overhangs: the middle anchor takes 3Ps/16 of hogging, the
// outer ones 5P/16 each, the middle one 22P/16.
CommaHand two_loaded_spans_by_hand(double P, double s)
{
    const double outer = 5 * P / 16;
    return {{outer, 22 * P / 16, outer}, {0, -3 * P * s / 16, 0}, outer * s / 2, -3 * P * s / 16};
}

}

Q_DECLARE_METATYPE(comma_locale::CommaRail)
Q_DECLARE_METATYPE(comma_locale::CommaHand)

using namespace comma_locale;

class TestCeilingCommaLocale : public QObject {
    Q_OBJECT

private slots:
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    /// The rail as a row of simple spans on a German desktop: the overhang's
    /// load gave the anchors 0 and 1000 N, where -125 and 1125 N hold.
    void textbookRails_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<CommaRail>("rail");
        QTest::addColumn<CommaHand>("hand");
        const double q = 2.32 * 9.81 / 1000;   // N/mm
        for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
            auto row = [&](const char* name) { return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(locale, name))); };
            *row("1000 N on the overhang's end") << QByteArray(locale) << CommaRail{1000, 0, {100, 900}, {{1000, 1000}}}
                                                 << two_anchors_by_hand(1000, 100, 900, 0, 1000, 1000);
            *row("two spans, 1000 N in the middle of each")
                << QByteArray(locale) << CommaRail{2200, 0, {100, 1100, 2100}, {{600, 1000}, {1600, 1000}}}
                << two_loaded_spans_by_hand(1000, 1000);
            *row("own weight, two overhangs of 200 and 500 mm") << QByteArray(locale) << CommaRail{2000, 2.32, {200, 1500}, {}}
                                                                << two_anchors_by_hand(2000, 200, 1500, q, 0, 0);
            *row("own weight and 800 N, two overhangs") << QByteArray(locale) << CommaRail{2000, 2.32, {300, 1700}, {{1100, 800}}}
                                                        << two_anchors_by_hand(2000, 300, 1700, q, 800, 1100);
        }
    }
    void textbookRails()
    {
        QFETCH(QByteArray, locale);
        QFETCH(CommaRail, rail);
        QFETCH(CommaHand, hand);
        pontix_test::NumericLocale comma(locale.constData());
        QVERIFY2(comma.comma(), qPrintable(comma.missing()));

        ChainInput in;
        in.railLength = rail.length;
        in.weight = rail.weight;
        in.section = {210000, 7.1};
        in.anchors = rail.anchors;
        for (auto [x, P] : rail.points)
            in.loads.push_back({x, P});
        const ChainResult r = run_ceiling_chain(in);
        QCOMPARE(r.fault, ChainFault::None);

        // The chain rounds forces to 1/1000 N and moments to 1/1000 N*mm
        // and samples the rail every millimetre; its moment line keeps the
        // bending step's 1-mm offset against the linear correction, which
        // lifts the peak under a load by one millimetre of the correction's
        // slope (156 437,5 for 156 250 N*mm in the two spans): 0,2 % of the
        // largest value covers that, a simple-span answer lies far outside.
        double scale = 0;
        for (double v : hand.forces)
            scale = std::max(scale, std::fabs(v));
        const double forceTolerance = scale * 1e-3;
        const double momentScale = std::max(std::fabs(hand.largest), std::fabs(hand.smallest));
        const double momentTolerance = momentScale * 2e-3;

        QCOMPARE(r.correction.anchorForces.size(), hand.forces.size());
        for (std::size_t k = 0; k < hand.forces.size(); ++k)
            QVERIFY2(std::fabs(r.correction.anchorForces[k] - hand.forces[k]) <= forceTolerance,
                     qPrintable(QStringLiteral("the anchor at %1 mm carries %2 N, by hand %3 N")
                                    .arg(rail.anchors[k]).arg(r.correction.anchorForces[k]).arg(hand.forces[k])));
        const std::vector<AnchorMoment> atAnchors = anchor_line_moments(r.grid, r.correction);
        QCOMPARE(atAnchors.size(), hand.moments.size());
        double largest = -1e300, smallest = 1e300;
        for (std::size_t k = 0; k < hand.moments.size(); ++k) {
            const double m = atAnchors[k].m * 1000;
            largest = std::max(largest, m);
            smallest = std::min(smallest, m);
            QVERIFY2(std::fabs(m - hand.moments[k]) <= momentTolerance,
                     qPrintable(QStringLiteral("the moment at the anchor at %1 mm is %2 N*mm, by hand %3 N*mm")
                                    .arg(atAnchors[k].x).arg(m).arg(hand.moments[k])));
        }
        for (const CorrectedPoint& p : r.correction.points) {
            largest = std::max(largest, p.m * 1000);
            smallest = std::min(smallest, p.m * 1000);
        }
        QVERIFY2(std::fabs(largest - hand.largest) <= momentTolerance,
                 qPrintable(QStringLiteral("the largest moment is %1 N*mm, by hand %2 N*mm").arg(largest).arg(hand.largest)));
        QVERIFY2(std::fabs(smallest - hand.smallest) <= momentTolerance,
                 qPrintable(QStringLiteral("the smallest moment is %1 N*mm, by hand %2 N*mm").arg(smallest).arg(hand.smallest)));
    }
};

PONTIX_TEST_MAIN(TestCeilingCommaLocale)
#include "tst_ceiling_comma_locale.moc"
