// Loads that reach past the end of a rail between two walls, calculated end
// to end: the part past the rail's end is carried by nothing, so the rail
// stays a simply supported beam of its own length. The hand values are the
// closed forms of a simply supported beam under what stays on it and the
// rail's own weight, added by superposition.
#include "testmain.h"
#include "EndToEndStatics.h"

#include <QTemporaryDir>

using namespace statics_e2e;

class TestLoadsPastTheEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void ductHalfPastTheRail();
    void lineLoadOverTheRailsEnd();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestLoadsPastTheEnd::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);   // German texts
    Graph01->resize(1300, 700);
}

void TestLoadsPastTheEnd::cleanupTestCase()
{
    destroy_all_forms();
}

void TestLoadsPastTheEnd::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestLoadsPastTheEnd::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

namespace {
// Nothing of the results runs past the rail: the deflection list ends at
// its end, where the bearing takes no moment.
void check_within_the_rail(double L)
{
    const std::vector<LinePoint> line = deflection_list();
    QVERIFY(line.size() > 100);
    double last = 0;
    for (const LinePoint& p : line)
        last = std::max(last, p.x);
    QVERIFY2(last <= L, qPrintable(QStringLiteral("the deflection list runs to x = %1 mm").arg(last)));
    const ReactionRow b = reaction_row(QStringLiteral("Festlager B"));
    QVERIFY(b.found);
    QCOMPARE(b.moment, QStringLiteral("0,00"));
}
}  // namespace

// 2 m of rail 40/45/3,00 between bearings at 0 and 2000 mm; a duct of
// 600 mm across it from x = 1800 rests with its left edge on the rail and
// its right edge 400 mm past the rail's end. Half the duct's carried weight
// (20 kg/m over 1500 mm: 20 * 1.5 * 9.81 / 2000 = 0.14715 kN) stands at
// 1800 mm; the other half acts on nothing.
void TestLoadsPastTheEnd::ductHalfPastTheRail()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    QVERIFY(rail.Iy > 0);
    const double L = 2000, a = 1800, F = 20 * 1.5 * 9.81 / 2000, g = rail.weightPerMm(), EI = rail.EI();

    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("LL", {}, 0, {{"Text01", "A"}});
    add_element("FL", {}, L, {{"Text01", "B"}});
    add_element("LKA", QStringLiteral("Kanal"), a,
                {{"XL1", 600}, {"W11", 600}, {"W01", 20}, {"W08", 1500}, {"Richtung", 0}, {"Y1", 2045},
                 {"Text01", "Zuluft"}});
    recalculate_and_show();

    const double RA = F * (L - a) / L + g * L / 2, RB = F * a / L + g * L / 2;
    E2E_FIGURE("reaction A (table)", table_reaction_at(0), RA, 0.005, 0);
    E2E_FIGURE("reaction B (table)", table_reaction_at(L), RB, 0.005, 0);
    E2E_FIGURE("reaction B (grid)", shown_number(reaction_row(QStringLiteral("Festlager B")).vertical), RB, 0,
               shown_tolerance(RB));
    check_within_the_rail(L);
    const double wmax = [&] {
        double w = 0;
        for (double x = 0; x <= L; x += 1)
            w = std::max(w, ss_point_deflection(L, F, a, EI, x) + ss_udl_deflection(L, g, EI, x));
        return w;
    }();
    for (const LinePoint& p : deflection_list()) {
        const double hw = ss_point_deflection(L, F, a, EI, p.x) + ss_udl_deflection(L, g, EI, p.x);
        if (std::abs(p.y - hw) > 0.01 * wmax)
            QFAIL(qPrintable(QStringLiteral("x = %1: deflection %2, by hand %3").arg(p.x).arg(p.y).arg(hw)));
    }
    // The duct is named for what it does not carry.
    const QString warnings = Statik1->Memo1->lines().list().join(QLatin1Char('\n'));
    QVERIFY2(warnings.contains(QStringLiteral("\"Zuluft\" wirkt nur zum Teil")), qPrintable(warnings));
}

// The same rail under 2 kN/m from x = 1800 over 500 mm: the 200 mm on the
// rail are carried, the 300 mm past its end are not. The moment along the
// rail is R_A x - q <x - 1800>^2 / 2 plus the rail's own weight.
void TestLoadsPastTheEnd::lineLoadOverTheRailsEnd()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    QVERIFY(rail.Iy > 0);
    const double L = 2000, a = 1800, q = 2.0 / 1000, g = rail.weightPerMm();

    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("LL", {}, 0, {{"Text01", "A"}});
    add_element("FL", {}, L, {{"Text01", "B"}});
    add_element("QK", {}, a, {{"XL1", 500}, {"Kraft1", q * 1000}, {"Richtung", 0}, {"Y1", 2045}});
    recalculate_and_show();

    const double W = q * (L - a), RA = W * (L - (a + L) / 2) / L + g * L / 2, RB = W * (a + L) / 2 / L + g * L / 2;
    E2E_FIGURE("reaction A (table)", table_reaction_at(0), RA, 0.005, 0);
    E2E_FIGURE("reaction B (table)", table_reaction_at(L), RB, 0.005, 0);
    check_within_the_rail(L);
    double Mmax = 0;
    for (double x = 0; x <= L; x += 1)
        Mmax = std::max(Mmax, RA * x - g * x * x / 2 - (x > a ? q * (x - a) * (x - a) / 2 : 0.0));
    for (const LinePoint& p : deflection_list()) {
        // N*m from kN*mm.
        const double hm = RA * p.x - g * p.x * p.x / 2 - (p.x > a ? q * (p.x - a) * (p.x - a) / 2 : 0.0);
        if (std::abs(p.moment - hm) > 0.01 * Mmax)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2, by hand %3").arg(p.x).arg(p.moment).arg(hm)));
    }
}

PONTIX_TEST_MAIN(TestLoadsPastTheEnd)
#include "tst_loads_past_the_end.moc"
