// A cantilever bracket from the wall as the beam of its own construction,
// calculated end to end: alone under a point load at a given lever (the
// fixing takes the whole load and its moment), and with a 45-degree strut
// under its tip (a propped cantilever). The arm's section and weight come
// from the bracket catalogue.
#include "testmain.h"
#include "EndToEndStatics.h"

#include "Duebelu.h"
#include "Knicku.h"
#include "TextLookup.h"

#include <QTemporaryDir>

using namespace statics_e2e;

namespace {

struct CantileverBracketData {
    double Iy = 0, Wy = 0, kg = 0, length = 0;
    double Fn = 0, Fx = 0, Cn = 0, Cwn = 0;
    double rowDistance = 0;   // of the back plate's anchor rows, mm
    QString article;
};

CantileverBracketData cantilever_bracket_data(const QString& folder, const QString& designation)
{
    CantileverBracketData d;
    read_catalogue_row(folder,
                       QStringLiteral("select * from AK07_10 where Akonsole = :d and Archiv = 0"), designation,
                       [&](TADOQuery& q) {
                           d.Iy = q.FieldByName(QStringLiteral("Iy")).AsFloat();
                           d.Wy = q.FieldByName(QStringLiteral("Wy")).AsFloat();
                           d.kg = q.FieldByName(QStringLiteral("G")).AsFloat();
                           d.length = q.FieldByName(QStringLiteral("Lang")).AsFloat();
                           d.Fn = q.FieldByName(QStringLiteral("Fn")).AsFloat();
                           d.Fx = q.FieldByName(QStringLiteral("Fx")).AsFloat();
                           d.Cn = q.FieldByName(QStringLiteral("Cn")).AsFloat();
                           d.Cwn = q.FieldByName(QStringLiteral("Cwn")).AsFloat();
                           d.rowDistance = q.FieldByName(QStringLiteral("B")).AsFloat();
                           d.article = q.FieldByName(QStringLiteral("Artikelnr")).AsString();
                       });
    return d;
}

// The anchor overview of a cantilever bracket with two anchor rows: the
// fixing moment Q (kN*mm) over their distance, plus half the horizontal
// force Fh pulling the arm from the wall, in tension; the shear V per row;
// the resultant where the row pulls.
void check_bracket_anchors(double rowDistance, double Q, double V, double Fh)
{
    TStringGrid* g = Duebel->StringGrid1;
    const double N[2] = {Q / rowDistance + Fh / 2, -Q / rowDistance + Fh / 2};
    for (int k = 0; k < 2; ++k) {
        const int r = 2 + k;
        QCOMPARE(g->cells(0, r).trimmed(), k == 0 ? QStringLiteral("AK 41-600") : QString());
        QCOMPARE(g->cells(4, r), QStringLiteral("1 Anker"));
        const double R = N[k] > 0 ? std::hypot(N[k], V) : V;
        E2E_FIGURE("anchor tension", shown_number(g->cells(5, r)), N[k], 0, shown_tolerance(N[k]));
        E2E_FIGURE("anchor shear", shown_number(g->cells(6, r)), V, 0, shown_tolerance(V));
        E2E_FIGURE("anchor resultant", shown_number(g->cells(7, r)), R, 0, shown_tolerance(R));
    }
}

}   // namespace

class TestBrackets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void cantileverBracketAlone();
    void cantileverBracketOnAStrut();
    void angleBracketCarryingItsRail();
    void bracketOnAHungRail();
    void railOnTwoAngleBrackets();
    void railOnTwoSmallAngleBrackets();
    void angleBracketAloneAtTheRightWall();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestBrackets::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);
    Graph01->resize(1300, 700);
}

void TestBrackets::cleanupTestCase()
{
    destroy_all_forms();
}

void TestBrackets::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestBrackets::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

// AK 41-600 from the wall at 0, 0.5 kN at a lever of 500 mm. The fixing
// takes R = F + G and the moment F e + G L / 2 (the arm's own weight acts
// at its middle).
void TestBrackets::cantileverBracketAlone()
{
    const CantileverBracketData ak = cantilever_bracket_data(dir_.path(), QStringLiteral("AK 41-600"));
    QVERIFY(ak.Iy > 0 && ak.Wy > 0 && ak.kg > 0 && ak.length == 600 && ak.rowDistance > 0);
    const double L = ak.length, F = 0.5, e = 500;
    const double G = ak.kg * 9.81 / 1000, g = G / L;

    start_wall_construction(1000);
    add_element("AK", QStringLiteral("AK 41-600"), 0,
                {{"Richtung", 0}, {"XL1", L}, {"AN", ak.article}, {"W10", ak.Cn}, {"W12", ak.Cwn},
                 {"Kraft1", ak.Fn}, {"Kraft2", ak.Fx}, {"Text01", "K"}});
    add_element("KF", {}, e, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    const double R = F + G, M = -(F * e + G * L / 2);
    // The arm bends as a cantilever; the fixing turns by M / Cw (Cw in
    // kNm per radian) and carries the tip along. Its give R / Cn (kN/mm) is
    // kept with the fixing; a member on one support shows no settlement in
    // its line, so the total deflection is the arm's own.
    const double EI = 210000 * ak.Iy * 10;
    const double theta = -M / 1000 / ak.Cwn;
    const auto armDeflection = [&](double x) {
        const double bend = x <= e ? F * x * x * (3 * e - x) / (6 * EI) : F * e * e * (3 * x - e) / (6 * EI);
        return bend + g * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * EI) + theta * x;
    };
    const double settlement = R / ak.Cn;
    E2E_FIGURE("fixing reaction (table)", table_reaction_at(0), R, 0.005, 0);
    const ReactionRow row = reaction_row(QStringLiteral("AK 41-600 K"));
    QVERIFY(row.found);
    E2E_FIGURE("fixing reaction (grid)", shown_number(row.vertical), R, 0, shown_tolerance(R));
    E2E_FIGURE("fixing moment (grid)", shown_number(row.moment), M / 1000, 0, shown_tolerance(M / 1000));
    TStringGrid* grid = KBelastungen->StringGrid1;
    E2E_FIGURE("permissible force (grid)", shown_number(grid->cells(3, 2)), ak.Fn, 0, shown_tolerance(ak.Fn));
    E2E_FIGURE("permissible horizontal force (grid)", shown_number(grid->cells(8, 2)), ak.Fx, 0, shown_tolerance(ak.Fx));
    QCOMPARE(Statik1->maxM->caption(), QStringLiteral("0,00"));
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), M, 0.005, 0.05);
    QCOMPARE(Statik1->BL2->caption(), QStringLiteral("bei x=0 mm"));
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), -M / ak.Wy, 0.005, 0.05);
    E2E_FIGURE("maxD (tip)", shown_number(Statik1->maxD->caption()) - 0.005, armDeflection(L), 0.01, 0.006);
    QCOMPARE(Statik1->DL1->caption(), QStringLiteral("bei x=600 mm"));

    const std::vector<LinePoint> line = deflection_list();
    QVERIFY(line.size() > 50);
    for (const LinePoint& p : line) {
        const double u = L - p.x;
        const double hm = -(p.x < e ? F * (e - p.x) : 0.0) - g * u * u / 2;
        const double hw = armDeflection(p.x);
        if (std::abs(p.moment - hm) > 0.005 * -M || std::abs(p.y - hw) > 0.01 * armDeflection(L)
            || std::abs(p.yTotal - p.y) > 0.0001)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3), deflection %4 (hand %5), total %6")
                                 .arg(p.x).arg(p.moment).arg(hm).arg(p.y).arg(hw).arg(p.yTotal)));
    }
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    q->First();
    E2E_FIGURE("give of the fixing (table)", q->FieldByName(QStringLiteral("Y1")).AsFloat(), settlement, 0.005, 0);
    QVERIFY(Statik1->Memo1->lines().list().isEmpty());
    // The anchors of the back plate: the fixing moment over the distance of
    // the two anchor rows, half the vertical force each.
    check_bracket_anchors(ak.rowDistance, -M, R / 2, 0);
}

// The same bracket held rigidly at the wall (no stiffness of the fixing
// given), with a strut ST 41-600 under its tip and 0.5 kN at 300 mm: the
// propped cantilever. The strut takes the prop force P as a compression of
// sqrt(2) P and pushes the arm towards the wall by P; the fixing holds it.
void TestBrackets::cantileverBracketOnAStrut()
{
    const CantileverBracketData ak = cantilever_bracket_data(dir_.path(), QStringLiteral("AK 41-600"));
    const double L = ak.length, F = 0.5, a = 300, Lk = 600;
    const double G = ak.kg * 9.81 / 1000, g = G / L;

    start_wall_construction(1000);
    add_element("AK", QStringLiteral("AK 41-600"), 0,
                {{"Richtung", 0}, {"XL1", L}, {"AN", ak.article}, {"Kraft1", ak.Fn}, {"Kraft2", ak.Fx}, {"Text01", "K"}});
    add_element("ST", QStringLiteral("ST 41-600"), L, {{"Richtung", 0}, {"XL2", Lk}, {"Kraft1", 3}, {"Text01", "S"}});
    add_element("KF", {}, a, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    // Prop force of a cantilever clamped at 0: F a^2 (3L - a) / (2 L^3) + 3 g L / 8.
    const double P = F * a * a * (3 * L - a) / (2 * L * L * L) + 3 * g * L / 8;
    const double R0 = F + G - P;
    const double M0 = -(F * a + G * L / 2 - P * L);
    const double N = std::sqrt(2.0) * P;
    const double Fk = 3.14 * 3.14 * 2100 * 1.36 * 1000 / (2.5 * Lk * Lk);
    const double Mfield = P * (L - a) - g * (L - a) * (L - a) / 2;

    E2E_FIGURE("fixing reaction (table)", table_reaction_at(0), R0, 0.005, 0);
    E2E_FIGURE("strut reaction (table)", table_reaction_at(L), P, 0.005, 0);
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    q->Last();
    QCOMPARE(q->FieldByName(QStringLiteral("LK")).AsString(), QStringLiteral("ST"));
    E2E_FIGURE("strut axial force (table)", q->FieldByName(QStringLiteral("Fkvorh")).AsFloat(), N, 0.005, 0);
    E2E_FIGURE("strut Fk zul (table)", q->FieldByName(QStringLiteral("Fkzul")).AsFloat(), Fk, 0.001, 0);
    E2E_FIGURE("strut horizontal force (table)", q->FieldByName(QStringLiteral("Fx")).AsFloat(), P, 0.005, 0);
    q->First();
    E2E_FIGURE("fixing horizontal force (table)", q->FieldByName(QStringLiteral("Fx")).AsFloat(), -P, 0.005, 0);

    const ReactionRow fixing = reaction_row(QStringLiteral("AK 41-600 K"));
    QVERIFY(fixing.found);
    E2E_FIGURE("fixing reaction (grid)", shown_number(fixing.vertical), R0, 0, shown_tolerance(R0));
    E2E_FIGURE("fixing moment (grid)", shown_number(fixing.moment), M0 / 1000, 0, shown_tolerance(M0 / 1000));
    E2E_FIGURE("strut reaction (grid)", shown_number(reaction_row(QStringLiteral("ST 41-600 S")).vertical), P, 0,
               shown_tolerance(P));
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), M0, 0.005, 0.05);
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), Mfield, 0.005, 0.05);
    QCOMPARE(Statik1->BL1->caption(), QStringLiteral("bei x=300 mm"));
    TStringGrid* buckling = knick->StringGrid1;
    QCOMPARE(buckling->cells(0, 1), QStringLiteral("ST 41-600 S"));
    E2E_FIGURE("strut axial force (buckling list)", shown_number(buckling->cells(4, 1)), N, 0, shown_tolerance(N));
    QVERIFY2(Statik1->Memo1->lines().list().isEmpty(), qPrintable(Statik1->Memo1->lines().list().join('|')));
    // The strut pushes the arm's tip up and away from the wall by P: the
    // anchors take half of it each in tension.
    check_bracket_anchors(ak.rowDistance, -M0, R0 / 2, P);
}

// A WK 300/200 (the size with the 300 mm arm) standing alone on the wall:
// its arm with the small rail in it is the beam. The beam runs from 40 mm
// before the first screw point to the arm's end at 300 mm (not 260 mm
// after the screw point, 335 mm, past the arm), the second screw point
// sits 200 mm after the first, the section is the small rail's (Iy 2.22,
// Wy 1.41) and the arm weighs 3.4 kg, spread over its length. 1 kN at
// 150 mm between the screw points and 0.5 kN at 280 mm beyond them. The
// bracket's moment at the wall is the sum of the screw-point forces times
// their distances from the arm's start.
void TestBrackets::angleBracketCarryingItsRail()
{
    const double x0 = 75, start = x0 - 40, end = 300, x2 = x0 + 200;
    const double G = 3.4 * 9.81 / 1000, g = G / (end - start), W = 1.41;
    const std::pair<double, double> loads[] = {{150, 1.0}, {280, 0.5}};

    start_wall_construction(1000);
    ZelPlan->Montageschiene->setCaption(QStringLiteral("WK 300/200"));
    add_element("WK", QStringLiteral("WK 300/200"), 0,
                {{"Richtung", 0}, {"XL1", x0}, {"XL2", 225}, {"Kraft1", 9}, {"Kraft2", 7.2}, {"W05", 4.5},
                 {"W06", 3.6}, {"W08", 2}, {"W31", 150}, {"W32", 120}, {"Text01", "W"}});
    for (const auto& [x, F] : loads)
        add_element("KF", {}, x, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());
    QCOMPARE(ZelPlan->ax2->caption(), QStringLiteral("300"));

    // Two supports with overhangs on either side: moments about each.
    double about1 = G * ((start + end) / 2 - x0), total = G;
    for (const auto& [x, F] : loads) {
        about1 += F * (x - x0);
        total += F;
    }
    const double R2 = about1 / (x2 - x0), R1 = total - R2;
    const auto moment = [&](double x) {   // sagging positive, kN*mm
        double m = -g * (x - start) * (x - start) / 2;
        if (x > x0)
            m += R1 * (x - x0);
        if (x > x2)
            m += R2 * (x - x2);
        for (const auto& [xf, F] : loads)
            if (x > xf)
                m -= F * (x - xf);
        return m;
    };
    const double Mwall = R1 * (x0 - start) + R2 * (x2 - start);

    E2E_FIGURE("first screw point (table)", table_reaction_at(x0), R1, 0.005, 0);
    E2E_FIGURE("second screw point (table)", table_reaction_at(x2), R2, 0.005, 0);
    TStringGrid* grid = KBelastungen->StringGrid1;
    QCOMPARE(grid->cells(0, 2), QStringLiteral("WK 300/200 W"));
    QCOMPARE(grid->cells(1, 2), QStringLiteral("75"));
    QCOMPARE(grid->cells(1, 3), QStringLiteral("275"));
    E2E_FIGURE("first screw point (grid)", shown_number(grid->cells(4, 2)), R1, 0, shown_tolerance(R1));
    E2E_FIGURE("second screw point (grid)", shown_number(grid->cells(4, 3)), R2, 0, shown_tolerance(R2));
    QCOMPARE(grid->cells(3, 2), QStringLiteral("4,50"));   // permissible force of each screw point
    QCOMPARE(grid->cells(3, 3), QStringLiteral("3,60"));
    E2E_FIGURE("bracket moment at the wall (grid)", shown_number(grid->cells(5, 3)), Mwall / 1000, 0,
               shown_tolerance(Mwall / 1000));

    const Extreme sag = largest(start, end, moment);
    const Extreme hog = largest(start, end, [&](double x) { return -moment(x); });
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), sag.value, 0.005, 0.05);
    QCOMPARE(Statik1->BL1->caption(), QStringLiteral("bei x=150 mm"));
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), -hog.value, 0.005, 0.05);
    QCOMPARE(Statik1->BL2->caption(), QStringLiteral("bei x=275 mm"));
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), sag.value / W, 0.005, 0.05);
    const std::vector<LinePoint> line = deflection_list();
    QVERIFY(line.size() > 50);
    for (const LinePoint& p : line) {
        if (p.x < start)
            continue;
        if (std::abs(p.moment - moment(p.x)) > 0.005 * sag.value)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3)").arg(p.x).arg(p.moment).arg(moment(p.x))));
    }
    QVERIFY2(Statik1->Memo1->lines().list().isEmpty(), qPrintable(Statik1->Memo1->lines().list().join('|')));
}

// A rail 41/41/2,5 hung from the ceiling at 3000 mm on a floating bearing
// 100 mm and a fixed bearing 1500 mm below it, with a WK 300/200 screwed
// to it 800 mm below the ceiling and 1 kN on the bracket's rail 250 mm out
// from the hung rail's face. The bracket hands its own weight (0.02217 kN
// at 103 mm from the face) and the load to the rail as a couple over its
// screw points 160 mm apart, 40 and 200 mm above the bracket: +P at 760 and
// -P at 600 mm below the ceiling, P carrying the moment about the rail's
// axis, half its 41 mm beyond the face. The bearings take the couple's
// moment; the rail bends between them.
void TestBrackets::bracketOnAHungRail()
{
    const RailSection rail = nc_rail_section(dir_.path(), QStringLiteral("41/41/2,5"));
    QVERIFY(rail.Iy > 0);
    const double ceiling = 3000, a = 100, b = 1500, hb = 800, lever = 250, F = 1.0, railHeight = 41;
    start_wall_construction(2000);
    Statik1->konstruk->setCaption(QStringLiteral("1"));
    DBTeile->Panel2->setCaption(QStringLiteral("25"));   // left by an earlier wall construction
    pontix_test::append_kind_row(pontix_test::ohne(), pontix_test::kind_ceiling, ceiling);
    add_element("NC7", QStringLiteral("41/41/2,5"), 0,
                {{"XL1", 1.5}, {"W10", rail.Wy}, {"W11", rail.Iy}, {"W12", rail.kgPerM}, {"W21", rail.E},
                 {"XL2", railHeight}, {"W01", 0.0}, {"Richtung", 0.0}});
    add_element("LL", {}, 0, {{"Text01", "A"}, {"Y", ceiling - a}});
    add_element("FL", {}, 0, {{"Text01", "B"}, {"Y", ceiling - b}});
    add_element("WK", QStringLiteral("WK 300/200"), 0, {{"Richtung", 0}, {"Y", ceiling - hb}, {"Text01", "W"}});
    add_element("KF", {}, 0, {{"Kraft1", F}, {"Richtung", 0}, {"Y", ceiling - hb}, {"Text02", "WK 300/200"},
                              {"W15", 320}, {"W16", 0}, {"W17", lever}, {"W19", F}, {"W20", ceiling - hb}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    const double P = 0.02217 * (103 + railHeight / 2) / 160 + F * (lever - railHeight / 2) / 160;
    const double upper = hb - 200, lower = hb - 40;   // below the ceiling
    QCOMPARE(ZelPlan->Panel17->caption(), QStringLiteral("209"));
    std::vector<std::pair<double, double>> couple;
    TADOQuery* k = DataModule1->ADOQuery_BE_KRAFT;
    for (k->First(); !k->Eof(); k->Next())
        if (k->FieldByName(QStringLiteral("Kraft")).AsFloat() != 0)
            couple.push_back({k->FieldByName(QStringLiteral("X1")).AsFloat(), k->FieldByName(QStringLiteral("Kraft")).AsFloat()});
    QCOMPARE(couple.size(), std::size_t(2));
    QCOMPARE(couple[0].first, upper);
    QCOMPARE(couple[1].first, lower);
    E2E_FIGURE("couple force (upper screw point)", couple[0].second, -P, 1e-6, 0);
    E2E_FIGURE("couple force (lower screw point)", couple[1].second, P, 1e-6, 0);

    // Bearings: the couple's moment P (lower - upper) over the span.
    const double L = b - a, RB = P * (lower - upper) / L, RA = -RB;
    E2E_FIGURE("reaction A (table)", table_reaction_at(a), RA, 0.005, 0);
    E2E_FIGURE("reaction B (table)", table_reaction_at(b), RB, 0.005, 0);
    E2E_FIGURE("reaction A (grid)", shown_number(reaction_row(QStringLiteral("Loslager A")).vertical), RA, 0,
               shown_tolerance(RA));
    E2E_FIGURE("reaction B (grid)", shown_number(reaction_row(QStringLiteral("Festlager B")).vertical), RB, 0,
               shown_tolerance(RB));
    const auto moment = [&](double s) {   // s below the ceiling, kN*mm
        double m = s > a && s < b ? RA * (s - a) : 0.0;
        if (s > upper && s < b)
            m += P * (s - upper);
        if (s > lower && s < b)
            m -= P * (s - lower);
        return m;
    };
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), moment(lower), 0.005, 0.05);
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), moment(upper), 0.005, 0.05);
    QCOMPARE(Statik1->BL1->caption(), QStringLiteral("bei y=%1 mm").arg(ceiling - lower));
    QCOMPARE(Statik1->BL2->caption(), QStringLiteral("bei y=%1 mm").arg(ceiling - upper));
    E2E_FIGURE("maxBS", shown_number(Statik1->maxBS->caption()), moment(lower) / rail.Wy, 0.005, 0.05);
    for (const LinePoint& p : deflection_list())
        if (std::abs(p.moment - moment(p.x)) > 0.005 * moment(lower))
            QFAIL(qPrintable(QStringLiteral("s = %1: moment %2 (hand %3)").arg(p.x).arg(p.moment).arg(moment(p.x))));
}

// 2 m of rail 40/45/3,00 on two WK 300/200 at its ends, the left one
// screwed at 0 and 150 mm, the right one (mirrored) at 1850 and 2000 mm;
// 1 kN at 700 and 0.8 kN at 1300 mm. Each screw point is a support of the
// rail: a continuous beam over four supports, solved here with the
// three-moment equation.
void TestBrackets::railOnTwoAngleBrackets()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    const double L = 2000;
    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    const auto bracket = [](int richtung, double xl1, double xl2, const char* label) {
        return QVariantMap{{"Richtung", richtung}, {"XL1", xl1}, {"XL2", xl2}, {"Text01", label},
                           {"Kraft1", 9},          {"Kraft2", 7.2}, {"W05", 4.5},   {"W06", 3.6},
                           {"W08", 2},             {"W31", 150},    {"W32", 120}};
    };
    add_element("WK", QStringLiteral("WK 300/200"), 0, bracket(0, 0, 150, "L"));
    add_element("WK", QStringLiteral("WK 300/200"), 2000, bracket(1, 2000, 1850, "R"));
    add_element("KF", {}, 700, {{"Kraft1", 1.0}, {"Richtung", 0}});
    add_element("KF", {}, 1300, {{"Kraft1", 0.8}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    ThreeMomentBeam beam;
    beam.x = {0, 150, 1850, 2000};
    beam.q = rail.weightPerMm();
    beam.forces = {{700, 1.0}, {1300, 0.8}};
    beam.EI = rail.EI();
    beam.solve();
    for (std::size_t i = 0; i < beam.x.size(); ++i)
        E2E_FIGURE("screw point (table)", table_reaction_at(beam.x[i]), beam.R[i], 0.005, 0.0005);
    TStringGrid* grid = KBelastungen->StringGrid1;
    for (int r = 2; r < grid->rowCount(); ++r) {
        const double x = shown_number(grid->cells(1, r));
        const auto it = std::find(beam.x.begin(), beam.x.end(), x);
        QVERIFY2(it != beam.x.end(), qPrintable(grid->cells(1, r)));
        const double R = beam.R[std::size_t(it - beam.x.begin())];
        E2E_FIGURE("screw point (grid)", shown_number(grid->cells(4, r)), R, 0, shown_tolerance(R));
    }
    const Extreme sag = largest(0, L, [&](double x) { return beam.moment(x); });
    const Extreme hog = largest(0, L, [&](double x) { return -beam.moment(x); });
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), sag.value, 0.005, 0.05);
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), -hog.value, 0.005, 0.05);
    for (const LinePoint& p : deflection_list())
        if (std::abs(p.moment - beam.moment(p.x)) > 0.005 * sag.value)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3)").arg(p.x).arg(p.moment).arg(beam.moment(p.x))));
    QVERIFY2(Statik1->Memo1->lines().list().isEmpty(), qPrintable(Statik1->Memo1->lines().list().join('|')));
}

// 2 m of rail 40/45/3,00 on two WK 150/150 (size 2) screwed at 62/138
// and 1862/1938 mm, 1 kN at 700 mm. A small bracket is one support at the
// middle of its screw points (0.1 mm towards the rail's inside). The
// analysis runs twice: the first pass gives each end span's reaction R
// (the span's own share: the overhangs' weight stays with them, their
// moments move into the span); then each bracket becomes a couple: its
// support moves 50 mm outwards and a force Pc = R W / (W + 100 / W) -
// R (k + 1) acts 50 mm inwards of where it stood, with W the rail's
// section modulus and k = 0.55 (member length in m) - 0.55, kept within
// 0 and 1.5. The second pass, on the moved supports with the couple
// forces, gives what is shown.
void TestBrackets::railOnTwoSmallAngleBrackets()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    const double L = 2000, F = 1.0, xF = 700, g = rail.weightPerMm(), G = g * L, d = 50;
    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    const auto bracket = [](int richtung, double xl1, double xl2, const char* label) {
        return QVariantMap{{"Richtung", richtung}, {"XL1", xl1}, {"XL2", xl2}, {"Text01", label},
                           {"Kraft1", 5},          {"Kraft2", 4},   {"W05", 2.5},   {"W06", 2.0},
                           {"W08", 1.2},           {"W31", 75},     {"W32", 60}};
    };
    add_element("WK", QStringLiteral("WK 150/150"), 100, bracket(0, 62, 138, "L"));
    add_element("WK", QStringLiteral("WK 150/150"), 1900, bracket(1, 1938, 1862, "R"));
    add_element("KF", {}, xF, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    // First pass: the span between the brackets; the two overhangs are
    // equal, so their moments cancel in the span.
    const double x1 = 100.1, x2 = 1899.9, Ls = x2 - x1;
    const double RL0 = F * (x2 - xF) / Ls + g * Ls / 2, RR0 = F * (xF - x1) / Ls + g * Ls / 2;
    const double W = rail.Wy, k = std::clamp(0.55 * L / 1000 - 0.55, 0.0, 1.5);
    const auto couple = [&](double R) { return R * W / (W + 100 / W) - R * (k + 1); };
    const double PcL = couple(RL0), PcR = couple(RR0);
    // Second pass: supports at x1 - d and x2 + d, the couple forces at x1 + d and x2 - d.
    const double s1 = x1 - d, s2 = x2 + d;
    const std::pair<double, double> loads[] = {{x1 + d, PcL}, {xF, F}, {x2 - d, PcR}};
    double about1 = G * (L / 2 - s1), total = G;
    for (const auto& [x, P] : loads) {
        about1 += P * (x - s1);
        total += P;
    }
    const double R2 = about1 / (s2 - s1), R1 = total - R2;
    const auto moment = [&](double x) {
        double m = -g * x * x / 2;
        if (x > s1)
            m += R1 * (x - s1);
        if (x > s2)
            m += R2 * (x - s2);
        for (const auto& [xf, P] : loads)
            if (x > xf)
                m -= P * (x - xf);
        return m;
    };

    double kraftAt[2] = {std::nan(""), std::nan("")};
    TADOQuery* kq = DataModule1->ADOQuery_BE_KRAFT;
    for (kq->First(); !kq->Eof(); kq->Next())
        for (int i = 0; i < 2; ++i)
            if (std::abs(kq->FieldByName(QStringLiteral("X1")).AsFloat() - loads[i == 0 ? 0 : 2].first) < 1e-6)
                kraftAt[i] = kq->FieldByName(QStringLiteral("Kraft")).AsFloat();
    E2E_FIGURE("couple force left (table)", kraftAt[0], PcL, 0.005, 0);
    E2E_FIGURE("couple force right (table)", kraftAt[1], PcR, 0.005, 0);
    E2E_FIGURE("moved support left (table)", table_reaction_at(s1), R1, 0.005, 0.0005);
    E2E_FIGURE("moved support right (table)", table_reaction_at(s2), R2, 0.005, 0.0005);

    // The list shows each bracket's two forces: the moved support and the
    // couple force, each against its screw point's permissible force.
    TStringGrid* grid = KBelastungen->StringGrid1;
    const struct {
        int row;
        const char* name;
        const char* x;
        const char* allowed;
        double force;
    } shown[] = {{2, "WK 150/150 L", "50", "2,50", R1},
                 {3, "WK 150/150 L", "150", "2,00", -PcL},
                 {4, "WK 150/150 R", "1950", "2,50", R2},
                 {5, "WK 150/150 R", "1850", "2,00", -PcR}};
    for (const auto& e : shown) {
        QCOMPARE(grid->cells(0, e.row), QLatin1String(e.name));
        QCOMPARE(grid->cells(1, e.row), QLatin1String(e.x));
        QCOMPARE(grid->cells(3, e.row), QLatin1String(e.allowed));
        E2E_FIGURE("bracket force (grid)", shown_number(grid->cells(4, e.row)), e.force, 0, shown_tolerance(e.force));
    }
    const Extreme sag = largest(0, L, moment);
    const Extreme hog = largest(0, L, [&](double x) { return -moment(x); });
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()), sag.value, 0.005, 0.05);
    E2E_FIGURE("minM", shown_number(Statik1->minM->caption()), -hog.value, 0.005, 0.05);
    for (const LinePoint& p : deflection_list())
        if (std::abs(p.moment - moment(p.x)) > 0.005 * sag.value)
            QFAIL(qPrintable(QStringLiteral("x = %1: moment %2 (hand %3)").arg(p.x).arg(p.moment).arg(moment(p.x))));
    QVERIFY2(Statik1->Memo1->lines().list().isEmpty(), qPrintable(Statik1->Memo1->lines().list().join('|')));
}

// A large angle bracket standing alone is calculated as the beam of its
// own arm only at the left wall, its arm reaching right from there; the
// arm's elements must lie between 0 and the arm length. The same WK
// 300/200 at the right wall of a 1000 mm wall construction (screw points
// at 925 and 775 mm, 0.5 kN at 800 mm) lies beyond the arm: the
// construction is refused as not stable and nothing is calculated.
void TestBrackets::angleBracketAloneAtTheRightWall()
{
    start_wall_construction(1000);
    ZelPlan->Montageschiene->setCaption(QStringLiteral("WK 300/200"));
    add_element("WK", QStringLiteral("WK 300/200"), 1000,
                {{"Richtung", 1}, {"XL1", 925}, {"XL2", 775}, {"Kraft1", 9}, {"Kraft2", 7.2}, {"W05", 4.5},
                 {"W06", 3.6}, {"W08", 2}, {"W31", 150}, {"W32", 120}, {"Text01", "W"}});
    add_element("KF", {}, 800, {{"Kraft1", 0.5}, {"Richtung", 0}});
    recalculate_and_show();
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(host_->messages()[0].text, lookup_text(142, 0));
    QCOMPARE(host_->messages()[0].caption, lookup_text(7, 0));
    QCOMPARE(ZelPlan->ax2->caption(), QStringLiteral("300"));   // the arm length of the size
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(Statik1->Panel19->caption(), QStringLiteral("???") + lookup_text(153, 0) + QStringLiteral("???"));
    ZelPlan->SpeedButton28->setDown(true);
}

PONTIX_TEST_MAIN(TestBrackets)
#include "tst_brackets.moc"
