// A rail running on over several bearings, calculated end to end: two,
// three and four equal spans under a uniform load (the textbook
// coefficients), and six unequal spans with forces (the three-moment
// equation). The support moments are balanced by the beam analysis itself,
// or by the rail engine where it has the rail's section values. The rail's
// own weight is a uniform load like the others, so the hand values use
// q + g throughout.
#include "testmain.h"
#include "EndToEndStatics.h"

#include <QTemporaryDir>

using namespace statics_e2e;

namespace {
// Moment of a continuous beam under a uniform load qt from x = 0, from the
// support reactions to the left of x.
double continuous_moment(const std::vector<double>& xs, const std::vector<double>& R, double qt, double x)
{
    double m = -qt * x * x / 2;
    for (std::size_t i = 0; i < xs.size(); ++i)
        if (xs[i] < x)
            m += R[i] * (x - xs[i]);
    return m;
}

// Deflection inside a span of length L whose ends carry the hogging moments
// left and right (> 0 for hogging), under the uniform load qt.
double continuous_span_deflection(double L, double qt, double EI, double left, double right, double s)
{
    return ss_udl_deflection(L, qt, EI, s) + ss_end_moment_deflection(L, right, EI, s)
        + ss_end_moment_deflection(L, left, EI, L - s);
}

struct ContinuousCase {
    QString rail;
    bool catalogueRail = false;   // a rail of the current catalogue (else of the earlier one)
    double span = 0;      // mm, every span
    int spans = 0;
    double q = 0;         // kN/m
    std::vector<double> reactionFactor;   // R_i / (qt L)
    std::vector<double> supportFactor;    // hogging moment over support i / (qt L^2)
};
}  // namespace
Q_DECLARE_METATYPE(ContinuousCase)

class TestContinuousSpans : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void unequalSpansWithForces();
    void equalSpansUnderUniformLoad_data();
    void equalSpansUnderUniformLoad();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestContinuousSpans::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);   // German texts
    Graph01->resize(1300, 700);
}

void TestContinuousSpans::cleanupTestCase()
{
    destroy_all_forms();
}

void TestContinuousSpans::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestContinuousSpans::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestContinuousSpans::equalSpansUnderUniformLoad_data()
{
    QTest::addColumn<ContinuousCase>("c");
    // The textbook coefficients of equal spans under a uniform load.
    QTest::newRow("two spans of 1.5 m") << ContinuousCase{QStringLiteral("40/45/3,00"), false, 1500, 2, 1.5,
                                                          {0.375, 1.25, 0.375}, {0, 0.125, 0}};
    QTest::newRow("three spans of 1.5 m") << ContinuousCase{QStringLiteral("40/62/3,00"), false, 1500, 3, 2.5,
                                                            {0.4, 1.1, 1.1, 0.4}, {0, 0.1, 0.1, 0}};
    // Four spans: R = 11/28, 32/28, 26/28 qL, support moments 3/28 and 2/28
    // qL^2. The earlier catalogue's rail is balanced by the beam analysis
    // itself, the current catalogue's by the rail engine.
    const std::vector<double> fourR{11.0 / 28, 32.0 / 28, 26.0 / 28, 32.0 / 28, 11.0 / 28};
    const std::vector<double> fourM{0, 3.0 / 28, 2.0 / 28, 3.0 / 28, 0};
    QTest::newRow("four spans of 1.5 m") << ContinuousCase{QStringLiteral("40/62/3,00"), false, 1500, 4, 2.0, fourR, fourM};
    QTest::newRow("four spans of 1.5 m, catalogue rail")
        << ContinuousCase{QStringLiteral("41/41/2,5"), true, 1500, 4, 1.0, fourR, fourM};
}

void TestContinuousSpans::equalSpansUnderUniformLoad()
{
    QFETCH(ContinuousCase, c);
    const RailSection rail =
        c.catalogueRail ? nc_rail_section(dir_.path(), c.rail) : ms_rail_section(dir_.path(), c.rail);
    QVERIFY(rail.Iy > 0);
    const double L = c.span, total = c.span * c.spans, EI = rail.EI();
    const double qt = c.q / 1000 + rail.weightPerMm();

    start_wall_construction(int(total));
    if (c.catalogueRail)   // the rail row as the rail window writes it
        add_element("NC7", c.rail, 0,
                    {{"XL1", total / 1000}, {"W10", rail.Wy}, {"W11", rail.Iy}, {"W12", rail.kgPerM}, {"W21", rail.E},
                     {"XL2", 41.0}, {"W01", 0.0}, {"Richtung", 0.0}});
    else
        add_element("MS", c.rail, 0, {{"XL1", total / 1000}});
    const QStringList labels{"A", "B", "C", "D", "E"};
    std::vector<double> xs, R;
    for (int i = 0; i <= c.spans; ++i) {
        xs.push_back(i * L);
        R.push_back(c.reactionFactor[std::size_t(i)] * qt * L);
        add_element(i == 1 ? "FL" : "LL", {}, xs.back(), {{"Text01", labels[i]}});
    }
    add_element("QK", {}, 0, {{"XL1", total}, {"Kraft1", c.q}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    for (int i = 0; i <= c.spans; ++i) {
        const QString name = (i == 1 ? QStringLiteral("Festlager ") : QStringLiteral("Loslager ")) + labels[i];
        E2E_FIGURE(qPrintable(QStringLiteral("reaction %1 (table)").arg(labels[i])), table_reaction_at(xs[std::size_t(i)]),
                   R[std::size_t(i)], 0.005, 0);
        const ReactionRow row = reaction_row(name);
        QVERIFY2(row.found, qPrintable(name));
        E2E_FIGURE("reaction (grid)", shown_number(row.vertical), R[std::size_t(i)], 0, shown_tolerance(R[std::size_t(i)]));
    }
    // Largest sagging moment: in an end span at R_A / qt from the end.
    const double Mfield = R[0] * R[0] / (2 * qt);
    const double Msupport = c.supportFactor[1] * qt * L * L;
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), Mfield, 0.005, 0.05);
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), -Msupport, 0.005, 0.05);
    QCOMPARE(Statik1->BL2->caption(), QStringLiteral("bei x=%1 mm").arg(L));
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), std::max(Mfield, Msupport) / rail.Wy, 0.005, 0.05);

    // Largest deflection: in an end span.
    const auto spanDeflection = [&](int i, double s) {
        const double left = c.supportFactor[std::size_t(i)] * qt * L * L;
        const double right = c.supportFactor[std::size_t(i + 1)] * qt * L * L;
        return continuous_span_deflection(L, qt, EI, left, right, s);
    };
    const Extreme w = largest(0, L, [&](double s) { return spanDeflection(0, s); });
    E2E_FIGURE("maxD", shown_number(Statik1->maxD->caption()) - 0.005, w.value, 0.01, 0.006);
    QCOMPARE(Statik1->Panel16nn->caption(), rating_text(L / w.value));

    const std::vector<LinePoint> line = deflection_list();
    QVERIFY(line.size() > 100);
    for (const LinePoint& p : line) {
        const int i = std::clamp(int(p.x / L), 0, c.spans - 1);
        const double hm = continuous_moment(xs, R, qt, p.x);
        const double hw = spanDeflection(i, p.x - i * L);
        if (std::abs(p.moment - hm) > 0.005 * Msupport || std::abs(p.y - hw) > 0.01 * w.value)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3), deflection %4 (hand %5)")
                                 .arg(p.x).arg(p.moment).arg(hm).arg(p.y).arg(hw)));
    }
}


// Six unequal spans on seven bearings, the rail's weight, 3 kN/m over the
// whole rail and two forces: the three-moment equation by hand. It runs
// first, on the freshly started program, as when an earlier construction is
// opened: the rail engine then has no section values and the beam analysis
// balances the support moments itself. (After a rail of the current
// catalogue the engine keeps that rail's values and takes over.)
void TestContinuousSpans::unequalSpansWithForces()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/62/3,00"));
    QVERIFY(rail.Iy > 0);
    ThreeMomentBeam b;
    b.x = {0, 800, 1900, 3000, 3700, 5000, 6000};
    b.q = 3.0 / 1000 + rail.weightPerMm();
    b.forces = {{1200, 1.5}, {4300, 2.1}};
    b.EI = rail.EI();
    b.solve();

    start_wall_construction(6000);
    add_element("MS", QStringLiteral("40/62/3,00"), 0, {{"XL1", 6.0}});
    const QStringList labels{"A", "B", "C", "D", "E", "F", "G"};
    for (std::size_t i = 0; i < b.x.size(); ++i)
        add_element(i == 1 ? "FL" : "LL", {}, b.x[i], {{"Text01", labels[int(i)]}});
    add_element("QK", {}, 0, {{"XL1", 6000.0}, {"Kraft1", 3.0}});
    for (const auto& [x, P] : b.forces)
        add_element("KF", {}, x, {{"Kraft1", P}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());

    for (std::size_t i = 0; i < b.x.size(); ++i) {
        E2E_FIGURE(qPrintable(QStringLiteral("reaction %1 (table)").arg(labels[int(i)])), table_reaction_at(b.x[i]),
                   b.R[i], 0.005, 0);
        const QString name = (i == 1 ? QStringLiteral("Festlager ") : QStringLiteral("Loslager ")) + labels[int(i)];
        E2E_FIGURE("reaction (grid)", shown_number(reaction_row(name).vertical), b.R[i], 0, shown_tolerance(b.R[i]));
    }
    const Extreme sag = largest(0, 6000, [&](double x) { return b.moment(x); });
    const Extreme hog = largest(0, 6000, [&](double x) { return -b.moment(x); });
    const Extreme w = largest(0, 6000, [&](double x) { return b.deflection(x); });
    const Extreme lift = largest(0, 6000, [&](double x) { return -b.deflection(x); });
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), sag.value, 0.005, 0.05);
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), -hog.value, 0.005, 0.05);
    E2E_FIGURE("maxD", shown_number(Statik1->maxD->caption()) - 0.005, w.value, 0.01, 0.006);
    E2E_FIGURE("minD", shown_number(Statik1->minD->caption()), -lift.value, 0.01, 0.006);
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), std::max(sag.value, hog.value) / rail.Wy, 0.005, 0.05);

    const double mScale = std::max(sag.value, hog.value);
    for (const LinePoint& p : deflection_list()) {
        const double hm = b.moment(p.x), hw = b.deflection(p.x);
        if (std::abs(p.moment - hm) > 0.005 * mScale || std::abs(p.y - hw) > 0.01 * w.value)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3), deflection %4 (hand %5)")
                                 .arg(p.x).arg(p.moment).arg(hm).arg(p.y).arg(hw)));
    }
}

PONTIX_TEST_MAIN(TestContinuousSpans)
#include "tst_continuous_spans.moc"
