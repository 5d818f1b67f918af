// A rail on two bearings, calculated end to end: a point load at mid-span,
// a uniform load, and a point load at the tip of an overhang. The rail's own
// weight is a load of the wall construction; the hand values add it by
// superposition as a uniform line load over the whole rail.
#include "testmain.h"
#include "EndToEndStatics.h"

#include <QTemporaryDir>

using namespace statics_e2e;

class TestSimpleSpans : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pointLoadAtMidSpan();
    void uniformLoad();
    void pointLoadAtTheTipOfAnOverhang();
    void fixedEndUnderUniformLoad();
    void cantileverWithALoadAtItsTip_data();
    void cantileverWithALoadAtItsTip();
    void railHungFromTheCeiling();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestSimpleSpans::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);   // German texts
    Graph01->resize(1300, 700);
}

void TestSimpleSpans::cleanupTestCase()
{
    destroy_all_forms();
}

void TestSimpleSpans::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestSimpleSpans::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

// 2 m of rail 40/45/3,00 on a floating bearing at 0 and a fixed bearing at
// 2000 mm, 1.2 kN at 1000 mm.
void TestSimpleSpans::pointLoadAtMidSpan()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    QVERIFY(rail.Iy > 0 && rail.Wy > 0 && rail.kgPerM > 0);
    const double L = 2000, F = 1.2, g = rail.weightPerMm(), EI = rail.EI();

    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("LL", {}, 0, {{"Text01", "A"}});
    add_element("FL", {}, L, {{"Text01", "B"}});
    add_element("KF", {}, L / 2, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    // R = F/2 + gL/2, M = FL/4 + gL^2/8, w = FL^3/(48EI) + 5gL^4/(384EI).
    const double R = F / 2 + g * L / 2;
    const double M = F * L / 4 + g * L * L / 8;
    const double w = F * L * L * L / (48 * EI) + 5 * g * L * L * L * L / (384 * EI);

    for (const auto& [name, x] : {std::pair{"Loslager A", 0.0}, std::pair{"Festlager B", L}}) {
        E2E_FIGURE("reaction (table)", table_reaction_at(x), R, 0.005, 0);
        const ReactionRow row = reaction_row(QLatin1String(name));
        QVERIFY2(row.found, name);
        E2E_FIGURE("reaction (grid)", shown_number(row.vertical), R, 0, shown_tolerance(R));
        QCOMPARE(row.moment, QStringLiteral("0,00"));
    }
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), M, 0.005, 0.05);
    QCOMPARE(Statik1->minM->caption(), QStringLiteral("0,00"));   // no hogging moment anywhere
    QCOMPARE(Statik1->BL1->caption(), QStringLiteral("bei x=1000 mm"));
    // The read-out shows the deflection rounded up by half a hundredth.
    E2E_FIGURE("maxD", shown_number(Statik1->maxD->caption()) - 0.005, w, 0.01, 0.006);
    QCOMPARE(Statik1->minD->caption(), QStringLiteral("0,00"));
    QCOMPARE(Statik1->DL1->caption(), QStringLiteral("bei x=1000 mm"));
    // Bending stress M / W in N/mm^2 against fy / gammaM / gammaF.
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), M / rail.Wy, 0.005, 0.05);
    QCOMPARE(Statik1->Panel11->caption(), FormatFloat("0.0", 235 / 1.1 / 1.35));
    QCOMPARE(Statik1->maxBS->color(), clBtnFace);
    QCOMPARE(Statik1->Panel16nn->caption(), rating_text(L / w));
    QCOMPARE(Statik1->Memo4->lines().list(), QStringList{"im Abschnitt [0 - 2000]"});

    // Along the rail: the moment and deflection curves behind the diagram.
    const std::vector<LinePoint> line = deflection_list();
    QVERIFY(line.size() > 100);
    for (const LinePoint& p : line) {
        const double hm = ss_point_moment(L, F, L / 2, p.x) + ss_udl_moment(L, g, p.x);
        const double hw = ss_point_deflection(L, F, L / 2, EI, p.x) + ss_udl_deflection(L, g, EI, p.x);
        if (std::abs(p.moment - hm) > 0.005 * M || std::abs(p.y - hw) > 0.01 * w)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3), deflection %4 (hand %5)")
                                 .arg(p.x).arg(p.moment).arg(hm).arg(p.y).arg(hw)));
    }
    QVERIFY(Statik1->Memo1->lines().list().isEmpty());
    KBelastungen->resize(724, 341);
    pontix_test::save_screenshot(KBelastungen, QStringLiteral("endtoend_reactions"));
    pontix_test::save_screenshot(Graph01, QStringLiteral("endtoend_diagram"));
}

// 2.4 m of rail 40/62/3,00 on two bearings at its ends under 1 kN/m over
// its whole length.
void TestSimpleSpans::uniformLoad()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/62/3,00"));
    QVERIFY(rail.Iy > 0);
    const double L = 2400, q = 1.0 / 1000, g = rail.weightPerMm(), EI = rail.EI();

    start_wall_construction(2400);
    add_element("MS", QStringLiteral("40/62/3,00"), 0, {{"XL1", L / 1000}});
    add_element("LL", {}, 0, {{"Text01", "A"}});
    add_element("FL", {}, L, {{"Text01", "B"}});
    add_element("QK", {}, 0, {{"XL1", L}, {"Kraft1", q * 1000}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());

    // R = (q + g) L / 2, M = (q + g) L^2 / 8, w = 5 (q + g) L^4 / (384 EI).
    const double qt = q + g;
    const double R = qt * L / 2, M = qt * L * L / 8, w = 5 * qt * L * L * L * L / (384 * EI);
    for (const auto& [name, x] : {std::pair{"Loslager A", 0.0}, std::pair{"Festlager B", L}}) {
        E2E_FIGURE("reaction (table)", table_reaction_at(x), R, 0.005, 0);
        E2E_FIGURE("reaction (grid)", shown_number(reaction_row(QLatin1String(name)).vertical), R, 0, shown_tolerance(R));
    }
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), M, 0.005, 0.05);
    QCOMPARE(Statik1->BL1->caption(), QStringLiteral("bei x=1200 mm"));
    E2E_FIGURE("maxD", shown_number(Statik1->maxD->caption()) - 0.005, w, 0.01, 0.006);
    QCOMPARE(Statik1->DL1->caption(), QStringLiteral("bei x=1200 mm"));
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), M / rail.Wy, 0.005, 0.05);
    QCOMPARE(Statik1->Panel16nn->caption(), rating_text(L / w));

    const std::vector<LinePoint> line = deflection_list();
    QVERIFY(line.size() > 100);
    for (const LinePoint& p : line) {
        const double hm = ss_udl_moment(L, qt, p.x), hw = ss_udl_deflection(L, qt, EI, p.x);
        if (std::abs(p.moment - hm) > 0.005 * M || std::abs(p.y - hw) > 0.01 * w)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3), deflection %4 (hand %5)")
                                 .arg(p.x).arg(p.moment).arg(hm).arg(p.y).arg(hw)));
    }
}

// 2 m of rail 40/45/3,00 on bearings at 0 and 1500 mm: the last 500 mm
// overhang and carry 0.5 kN at the tip. The bearing at 0 is pulled up, the
// span bows upward, the tip goes down.
void TestSimpleSpans::pointLoadAtTheTipOfAnOverhang()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    const double Ls = 1500, a = 500, L = Ls + a, F = 0.5, g = rail.weightPerMm(), EI = rail.EI();

    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("LL", {}, 0, {{"Text01", "A"}});
    add_element("FL", {}, Ls, {{"Text01", "B"}});
    add_element("KF", {}, L, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());

    // Moments about A and the vertical balance; the hogging moment over B.
    const double RB = (F * L + g * L * L / 2) / Ls;
    const double RA = F + g * L - RB;
    const double Mh = F * a + g * a * a / 2;
    // The span: uniform load minus the lift of the end moment; the tip:
    // rotation over B carried out, plus the overhang as a cantilever.
    const auto spanDeflection = [&](double x) {
        return ss_udl_deflection(Ls, g, EI, x) + ss_end_moment_deflection(Ls, Mh, EI, x);
    };
    const double thetaB = Mh * Ls / (3 * EI) - g * Ls * Ls * Ls / (24 * EI);
    const double wTip = thetaB * a + F * a * a * a / (3 * EI) + g * a * a * a * a / (8 * EI);
    const Extreme lift = largest(0, Ls, [&](double x) { return -spanDeflection(x); });

    E2E_FIGURE("reaction A (table)", table_reaction_at(0), RA, 0.005, 0);
    E2E_FIGURE("reaction B (table)", table_reaction_at(Ls), RB, 0.005, 0);
    E2E_FIGURE("reaction A (grid)", shown_number(reaction_row(QStringLiteral("Loslager A")).vertical), RA, 0, shown_tolerance(RA));
    E2E_FIGURE("reaction B (grid)", shown_number(reaction_row(QStringLiteral("Festlager B")).vertical), RB, 0, shown_tolerance(RB));
    // Only hogging moments: the largest stays at its reset value.
    QCOMPARE(Statik1->maxM->caption(), QStringLiteral("0,00"));
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), -Mh, 0.005, 0.05);
    QCOMPARE(Statik1->BL2->caption(), QStringLiteral("bei x=1500 mm"));
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), Mh / rail.Wy, 0.005, 0.05);
    E2E_FIGURE("maxD (tip)", shown_number(Statik1->maxD->caption()) - 0.005, wTip, 0.01, 0.006);
    QCOMPARE(Statik1->DL1->caption(), QStringLiteral("bei x=2000 mm"));
    E2E_FIGURE("minD (span lift)", shown_number(Statik1->minD->caption()), -lift.value, 0.01, 0.006);

    const std::vector<LinePoint> line = deflection_list();
    for (const LinePoint& p : line) {
        double hm = 0, hw = 0;
        if (p.x <= Ls) {
            hm = RA * p.x - g * p.x * p.x / 2;
            hw = spanDeflection(p.x);
        } else {
            const double u = L - p.x;   // distance from the tip
            hm = -(F * u + g * u * u / 2);
            const double s = p.x - Ls;  // distance from B
            // Cantilever of length a from a support that turns by thetaB.
            hw = thetaB * s + F * s * s * (3 * a - s) / (6 * EI) + g * s * s * (6 * a * a - 4 * a * s + s * s) / (24 * EI);
        }
        if (std::abs(p.moment - hm) > 0.005 * Mh || std::abs(p.y - hw) > 0.01 * wTip)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3), deflection %4 (hand %5)")
                                 .arg(p.x).arg(p.moment).arg(hm).arg(p.y).arg(hw)));
    }
}

// 2 m of rail 40/45/3,00 clamped into the wall at 0 (a fixed end) and on a
// floating bearing at 2000 mm, 2 kN/m over its length: the propped
// cantilever, R = 5/8 and 3/8 qL, clamping moment -qL^2/8, largest sagging
// moment 9/128 qL^2 at 3/8 L from the bearing.
void TestSimpleSpans::fixedEndUnderUniformLoad()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    const double L = 2000, q = 2.0 / 1000, EI = rail.EI();
    const double qt = q + rail.weightPerMm();

    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("FF", {}, 0, {{"Text01", "A"}, {"Richtung", 0}});
    add_element("LL", {}, L, {{"Text01", "B"}});
    add_element("QK", {}, 0, {{"XL1", L}, {"Kraft1", q * 1000}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());

    const double RA = 5 * qt * L / 8, RB = 3 * qt * L / 8;
    const double Mclamp = -qt * L * L / 8, Mfield = 9 * qt * L * L / 128;
    // From the bearing: w(u) = q u (L^3 - 3 L u^2 + 2 u^3) / (48 EI).
    const auto deflection = [&](double x) {
        const double u = L - x;
        return qt * u * (L * L * L - 3 * L * u * u + 2 * u * u * u) / (48 * EI);
    };
    const Extreme w = largest(0, L, deflection);

    E2E_FIGURE("reaction A (table)", table_reaction_at(0), RA, 0.005, 0);
    E2E_FIGURE("reaction B (table)", table_reaction_at(L), RB, 0.005, 0);
    const ReactionRow fixedEnd = reaction_row(QStringLiteral("FF A"));
    QVERIFY(fixedEnd.found);
    E2E_FIGURE("reaction A (grid)", shown_number(fixedEnd.vertical), RA, 0, shown_tolerance(RA));
    // The grid shows the clamping moment in kNm.
    E2E_FIGURE("clamping moment (grid)", shown_number(fixedEnd.moment), Mclamp / 1000, 0, shown_tolerance(Mclamp / 1000));
    E2E_FIGURE("reaction B (grid)", shown_number(reaction_row(QStringLiteral("Loslager B")).vertical), RB, 0,
               shown_tolerance(RB));
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), Mfield, 0.005, 0.05);
    QCOMPARE(Statik1->BL1->caption(), QStringLiteral("bei x=%1 mm").arg(L - 3 * L / 8));
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), Mclamp, 0.005, 0.05);
    QCOMPARE(Statik1->BL2->caption(), QStringLiteral("bei x=0 mm"));
    E2E_FIGURE("maxD", shown_number(Statik1->maxD->caption()) - 0.005, w.value, 0.01, 0.006);
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), -Mclamp / rail.Wy, 0.005, 0.05);
    // 211 N/mm^2 is more than S235 allows with its partial factors: red,
    // and said once among the warnings.
    const double fyzul = 235 / 1.1 / 1.35;
    QCOMPARE(Statik1->Panel11->caption(), FormatFloat("0.0", fyzul));
    QVERIFY(-Mclamp / rail.Wy > fyzul);
    QCOMPARE(Statik1->maxBS->color(), clRed);
    QCOMPARE(Statik1->Memo1->lines().list().filter(QString::fromUtf8("überschreitet")),
             QStringList{QString::fromUtf8("Konstruktion überschreitet den zulässigen Wert von ") + FormatFloat("0.0", fyzul)
                         + QStringLiteral(" N/mm^2!")});

    for (const LinePoint& p : deflection_list()) {
        const double u = L - p.x;
        const double hm = RB * u - qt * u * u / 2;
        if (std::abs(p.moment - hm) > 0.005 * -Mclamp || std::abs(p.y - deflection(p.x)) > 0.01 * w.value)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3), deflection %4 (hand %5)")
                                 .arg(p.x).arg(p.moment).arg(hm).arg(p.y).arg(deflection(p.x))));
    }
}

void TestSimpleSpans::cantileverWithALoadAtItsTip_data()
{
    QTest::addColumn<bool>("fromTheRightWall");
    QTest::newRow("from the left wall") << false;
    QTest::newRow("from the right wall") << true;
}

// 1 m of rail 40/45/3,00 clamped into one wall (a fixed end, facing the
// room) with 0.3 kN at its free end: R = F + G, M = -(F L + g L^2 / 2),
// tip deflection F L^3 / (3 EI) + g L^4 / (8 EI).
void TestSimpleSpans::cantileverWithALoadAtItsTip()
{
    QFETCH(bool, fromTheRightWall);
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    const double L = 1000, F = 0.3, g = rail.weightPerMm(), EI = rail.EI();

    start_wall_construction(1000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    const double clamp = fromTheRightWall ? L : 0, tipX = L - clamp;
    add_element("FF", {}, clamp, {{"Text01", "A"}, {"Richtung", fromTheRightWall ? 1.0 : 0.0}});
    add_element("KF", {}, tipX, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());

    const double R = F + g * L, M = -(F * L + g * L * L / 2);
    const double wTip = F * L * L * L / (3 * EI) + g * L * L * L * L / (8 * EI);
    E2E_FIGURE("reaction (table)", table_reaction_at(clamp), R, 0.005, 0);
    const ReactionRow row = reaction_row(QStringLiteral("FF A"));
    QVERIFY(row.found);
    E2E_FIGURE("reaction (grid)", shown_number(row.vertical), R, 0, shown_tolerance(R));
    E2E_FIGURE("clamping moment (grid)", shown_number(row.moment), M / 1000, 0, shown_tolerance(M / 1000));
    QCOMPARE(Statik1->maxM->caption(), QStringLiteral("0,00"));
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), M, 0.005, 0.05);
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), -M / rail.Wy, 0.005, 0.05);
    E2E_FIGURE("maxD (tip)", shown_number(Statik1->maxD->caption()) - 0.005, wTip, 0.01, 0.006);
    QCOMPARE(Statik1->DL1->caption(), QStringLiteral("bei x=%1 mm").arg(tipX));

    for (const LinePoint& p : deflection_list()) {
        const double u = std::abs(p.x - tipX);   // from the tip
        const double s = L - u;                  // from the clamp
        const double hm = -(F * u + g * u * u / 2);
        const double hw = F * s * s * (3 * L - s) / (6 * EI) + g * s * s * (6 * L * L - 4 * L * s + s * s) / (24 * EI);
        if (std::abs(p.moment - hm) > 0.005 * -M || std::abs(p.y - hw) > 0.01 * wTip)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3), deflection %4 (hand %5)")
                                 .arg(p.x).arg(p.moment).arg(hm).arg(p.y).arg(hw)));
    }
}

// A catalogue rail 41/41/2,5 of 1.5 m hanging from the ceiling at 3000 mm,
// held by a floating bearing 100 mm below the ceiling and a fixed bearing
// at its lower end, 1 kN across it halfway between them. The member runs
// down from the ceiling (positions along it are measured from there); its
// own weight acts along it and does not bend it.
void TestSimpleSpans::railHungFromTheCeiling()
{
    const RailSection rail = nc_rail_section(dir_.path(), QStringLiteral("41/41/2,5"));
    QVERIFY(rail.Iy > 0);
    const double ceiling = 3000, a = 100, b = 1500, F = 1.0, EI = rail.EI();
    const double L = b - a;

    start_wall_construction(2000);
    Statik1->konstruk->setCaption(QStringLiteral("1"));
    pontix_test::append_kind_row(pontix_test::ohne(), pontix_test::kind_ceiling, ceiling);
    add_element("NC7", QStringLiteral("41/41/2,5"), 0,
                {{"XL1", 1.5}, {"W10", rail.Wy}, {"W11", rail.Iy}, {"W12", rail.kgPerM}, {"W21", rail.E},
                 {"XL2", 41.0}, {"W01", 0.0}, {"Richtung", 0.0}});
    add_element("LL", {}, 0, {{"Text01", "A"}, {"Y", ceiling - a}});
    add_element("FL", {}, 0, {{"Text01", "B"}, {"Y", ceiling - b}});
    add_element("KF", {}, 0, {{"Kraft1", F}, {"Richtung", 2}, {"Y", ceiling - (a + L / 2)}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());

    const double R = F / 2, M = F * L / 4, w = F * L * L * L / (48 * EI);
    const double lift = F * L * L / (16 * EI) * a;   // the end above the bearing turns up
    E2E_FIGURE("reaction A (table)", table_reaction_at(a), R, 0.005, 0);
    E2E_FIGURE("reaction B (table)", table_reaction_at(b), R, 0.005, 0);
    E2E_FIGURE("reaction A (grid)", shown_number(reaction_row(QStringLiteral("Loslager A")).vertical), R, 0,
               shown_tolerance(R));
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), M, 0.005, 0.05);
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), M / rail.Wy, 0.005, 0.05);
    E2E_FIGURE("maxD", shown_number(Statik1->maxD->caption()) - 0.005, w, 0.01, 0.006);
    E2E_FIGURE("minD (end above the bearing)", shown_number(Statik1->minD->caption()), -lift, 0.01, 0.006);
    // Positions are told as heights.
    QCOMPARE(Statik1->DL1->caption(), QStringLiteral("bei y=%1 mm").arg(ceiling - (a + L / 2)));
    QCOMPARE(Statik1->BL1->caption(), QStringLiteral("bei y=%1 mm").arg(ceiling - (a + L / 2)));
}

PONTIX_TEST_MAIN(TestSimpleSpans)
#include "tst_simple_spans.moc"
