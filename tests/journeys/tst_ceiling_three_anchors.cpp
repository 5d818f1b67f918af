// A ceiling rail on three anchors, built in the window as a user builds it
// on a German desktop: the ceiling at 2500 mm, a rail 41/41/2,0 of 2400 mm,
// anchors at 100, 1300 and 2300 mm, 1,5 kN at 700 mm and 0,8 kN at
// 1900 mm. The rail is continuous over the middle anchor: the results
// page, the bearing reactions and the anchor overview show the forces and
// moments of the three-moment equation, not those of two simple spans
// (which a number read back through the C library's German locale gave).
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <clocale>

namespace {

// The rail as its catalogue row gives it (41/41/2,0, article 210007).
constexpr double three_rail_Wy_mm3 = 3.10834e3;
constexpr double three_rail_q_N_per_mm = 2.3236 * 9.81 / 1000;
constexpr double three_rail_length = 2400;                       // mm, from x = 0
constexpr double three_anchor[3] = {100, 1300, 2300};            // mm
struct ThreePoint {
    double x, P;   // mm, N downward
};
constexpr ThreePoint three_points[2] = {{700, 1500}, {1900, 800}};

// The rail as a continuous beam over two spans with overhangs, under the
// point loads and its own weight (q over the whole rail): the overhangs'
// moments at the outer anchors, the middle anchor's moment from the
// three-moment equation
//   M_A L1 + 2 M_B (L1 + L2) + M_C L2 = -(6 A1 a1 / L1 + 6 A2 b2 / L2),
// each span then a simple beam with those end moments. N, N*mm, sagging
// positive.
struct ThreeHand {
    double force[3];
    double largest, smallest;   // moments along the rail
};
ThreeHand three_by_hand()
{
    const double q = three_rail_q_N_per_mm, L = three_rail_length;
    const double A = three_anchor[0], B = three_anchor[1], C = three_anchor[2];
    const double L1 = B - A, L2 = C - B;
    double MA = -q * A * A / 2, MC = -q * (L - C) * (L - C) / 2;
    double load1 = q * L1 * L1 * L1 / 4, load2 = q * L2 * L2 * L2 / 4;
    for (const ThreePoint& p : three_points) {
        if (p.x < A)
            MA -= p.P * (A - p.x);
        else if (p.x > C)
            MC -= p.P * (p.x - C);
        else if (p.x < B)
            load1 += p.P * (p.x - A) * (L1 * L1 - (p.x - A) * (p.x - A)) / L1;
        else
            load2 += p.P * (C - p.x) * (L2 * L2 - (C - p.x) * (C - p.x)) / L2;
    }
    const double MB = (-(load1 + load2) - MA * L1 - MC * L2) / (2 * (L1 + L2));
    // A span's end shears: the simple beam's plus the end moments' share.
    auto shears = [&](double from, double to, double Ml, double Mr) {
        const double span = to - from;
        double left = q * span / 2, right = q * span / 2;
        for (const ThreePoint& p : three_points)
            if (p.x >= from && p.x < to) {
                left += p.P * (to - p.x) / span;
                right += p.P * (p.x - from) / span;
            }
        return std::pair<double, double>{left + (Mr - Ml) / span, right - (Mr - Ml) / span};
    };
    const auto [s1l, s1r] = shears(A, B, MA, MB);
    const auto [s2l, s2r] = shears(B, C, MB, MC);
    ThreeHand hand{};
    hand.force[0] = s1l + q * A;
    hand.force[1] = s1r + s2l;
    hand.force[2] = s2r + q * (L - C);
    for (const ThreePoint& p : three_points) {
        if (p.x < A)
            hand.force[0] += p.P;
        if (p.x > C)
            hand.force[2] += p.P;
    }
    // The moment line by statics from the left end, every millimetre.
    hand.largest = -1e300;
    hand.smallest = 1e300;
    for (int x = 0; x <= int(L); ++x) {
        double m = -q * x * x / 2;
        for (int k = 0; k < 3; ++k)
            if (x > three_anchor[k])
                m += hand.force[k] * (x - three_anchor[k]);
        for (const ThreePoint& p : three_points)
            if (x > p.x)
                m -= p.P * (x - p.x);
        hand.largest = std::max(hand.largest, m);
        hand.smallest = std::min(hand.smallest, m);
    }
    return hand;
}

}

class TestCeilingThreeAnchors : public QObject {
    Q_OBJECT
private slots:
    /// On a German desktop the rail over three anchors was worked out as two
    /// simple spans: the middle anchor got 22 % too little.
    void continuous_over_the_middle_anchor()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("ceiling_three_anchors"), QStringLiteral("all"), QStringLiteral("de_DE.UTF-8")));
            return;
        }
        journey::Journey j(QStringLiteral("three_anchors"));
        JOURNEY_RUN(j, {
            // The program runs as on a German desktop: the C library writes
            // numbers with a comma, so a number that passes through it shows.
            const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
            j.check(QString::fromLatin1(std::localeconv()->decimal_point) == QLatin1String(","),
                    QStringLiteral("the locale de_DE.UTF-8 is not active in the program (LC_NUMERIC %1, LOCPATH %2): "
                                   "install the package \"locales\" and build again")
                        .arg(QString::fromLatin1(numeric ? numeric : "?"), qEnvironmentVariable("LOCPATH")));
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("choose the kind: ceiling connection with anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("2400"), {QStringLiteral("100"), QStringLiteral("1300"), QStringLiteral("2300")});
            j.step(QStringLiteral("1,5 kN at 700 mm and 0,8 kN at 1900 mm on the rail"));
            journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1,5"));
            journey::place_point_force(j, QStringLiteral("1900"), QStringLiteral("2459"), QStringLiteral("0,8"));
            j.shot(QStringLiteral("built"), main);

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("results"), main);
            const ThreeHand hand = three_by_hand();
            const QString maxM = j.read(QStringLiteral("maxM")), minM = j.read(QStringLiteral("minM")), stress = j.read(QStringLiteral("maxBS"));
            // The engine's moment line keeps a 1-mm offset against its
            // correction (up to 0,1 % at a peak); two simple spans are off
            // by a third.
            const double governing = std::max(std::abs(hand.largest), std::abs(hand.smallest));
            const double momentTolerance = governing * 2e-3 / 1000 + 0.05;   // N*m, shown to 0,1
            j.check(std::abs(journey::shown_number(maxM) - hand.largest / 1000) < momentTolerance,
                    QStringLiteral("the largest moment reads %1 Nm, by hand %2 Nm").arg(maxM).arg(hand.largest / 1000, 0, 'f', 1));
            j.check(std::abs(journey::shown_number(minM) - hand.smallest / 1000) < momentTolerance,
                    QStringLiteral("the smallest moment reads %1 Nm, by hand %2 Nm").arg(minM).arg(hand.smallest / 1000, 0, 'f', 1));
            j.check(std::abs(journey::shown_number(stress) - governing / three_rail_Wy_mm3) < governing * 2e-3 / three_rail_Wy_mm3 + 0.05,
                    QStringLiteral("the stress reads %1, by hand %2 N/mm^2").arg(stress).arg(governing / three_rail_Wy_mm3, 0, 'f', 1));

            j.step(QStringLiteral("the bearing reactions"));
            j.click(QStringLiteral("SpeedButton24"), main);
            QWidget* reactions = j.find(QStringLiteral("KBelastungen"));
            j.check(reactions && reactions->isVisible(), QStringLiteral("the bearing reactions did not open"));
            j.shot(QStringLiteral("reactions"), reactions);
            const QString anchorName = lookup_text(11);
            const QList<QStringList> rows = journey::grid_rows_named(j, reactions, anchorName);
            j.check(rows.size() == 3, QStringLiteral("the bearing reactions list %1 anchors").arg(rows.size()));
            for (int i = 0; i < 3; ++i)
                j.check(std::abs(journey::shown_number(rows[i][3]) - hand.force[i] / 1000) < 0.002,
                        QStringLiteral("the anchor at %1 carries %2 kN, by hand %3 kN")
                            .arg(rows[i][0], rows[i][3]).arg(hand.force[i] / 1000, 0, 'f', 3));
            j.click(QStringLiteral("Button1"), reactions);

            j.step(QStringLiteral("the anchor overview"));
            j.click(QStringLiteral("SpeedButton31"), main);
            QWidget* overview = j.find(QStringLiteral("Duebel"));
            j.check(overview && overview->isVisible(), QStringLiteral("the anchor overview did not open"));
            j.shot(QStringLiteral("overview"), overview);
            const QList<QStringList> listed = journey::grid_rows_named(j, overview, anchorName);
            j.check(listed.size() == 3, QStringLiteral("the anchor overview lists %1 anchors").arg(listed.size()));
            for (int i = 0; i < 3; ++i)
                j.check(std::abs(journey::shown_number(listed[i][4]) - hand.force[i] / 1000) < 0.002,
                        QStringLiteral("the overview's anchor at %1 carries %2 kN, by hand %3 kN")
                            .arg(listed[i][0], listed[i][4]).arg(hand.force[i] / 1000, 0, 'f', 3));
            qInfo("shown: anchors %s / %s / %s kN, moments %s / %s Nm, stress %s N/mm^2; by hand %.1f / %.1f / %.1f N, "
                  "%.1f / %.1f Nm",
                  qPrintable(rows[0][3]), qPrintable(rows[1][3]), qPrintable(rows[2][3]), qPrintable(maxM), qPrintable(minM),
                  qPrintable(stress), hand.force[0], hand.force[1], hand.force[2], hand.largest / 1000, hand.smallest / 1000);
            overview->close();
        });
    }
};

PONTIX_TEST_MAIN(TestCeilingThreeAnchors)
#include "tst_ceiling_three_anchors.moc"
