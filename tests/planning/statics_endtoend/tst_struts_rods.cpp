// Rails held by threaded rods and by a compression strut, calculated end to
// end: the rod or strut force follows from the support reaction and the
// member's direction, the permissible buckling force from Euler with the
// program's own constants (3.14 squared, safety 2.5), the moments of
// inertia of the catalogue's threads and strut profiles.
#include "testmain.h"
#include "EndToEndStatics.h"

#include "Knicku.h"

#include <QTemporaryDir>

using namespace statics_e2e;

namespace {

// Euler's buckling force with the program's safety: pi^2 taken as 3.14^2,
// E = 210000 N/mm^2, I in cm^4, L in mm, result in kN.
double rods_euler_allowable(double Icm4, double Lk)
{
    const double EI = 2100 * Icm4;   // kN*m^2 scaled as the program keeps it
    return 3.14 * 3.14 * EI * 1000 / (2.5 * Lk * Lk);
}

struct RodsRow {
    double X1 = 0, X3 = 0, Fx = 0, Fkzul = 0, Fkvorh = 0;
    QString LK;
};

std::vector<RodsRow> rods_rows()
{
    std::vector<RodsRow> out;
    TADOQuery* a = DataModule1->ADOQuery_BE_ABSCHN;
    for (a->First(); !a->Eof(); a->Next())
        out.push_back({a->FieldByName(QStringLiteral("X1")).AsFloat(), a->FieldByName(QStringLiteral("X3")).AsFloat(),
                       a->FieldByName(QStringLiteral("Fx")).AsFloat(), a->FieldByName(QStringLiteral("Fkzul")).AsFloat(),
                       a->FieldByName(QStringLiteral("Fkvorh")).AsFloat(), a->FieldByName(QStringLiteral("LK")).AsString()});
    return out;
}

}   // namespace

class TestStrutsRods : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void railOnTwoThreadedRods();
    void railProppedByAStrut_data();
    void railProppedByAStrut();
    void threadedRodsPushedUp();
    void railOnAUniversalJoint_data();
    void railOnAUniversalJoint();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestStrutsRods::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);
    Graph01->resize(1300, 700);
}

void TestStrutsRods::cleanupTestCase()
{
    destroy_all_forms();
}

void TestStrutsRods::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestStrutsRods::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

// 2 m of rail 40/45/3,00 hung at both ends on threaded rods M10 of 1 m
// (permissible force 2 kN), 1.2 kN at 700 mm. Each rod carries its support
// reaction in tension: the buckling list says so, with Euler's force of the
// M10 thread over the rod's length beside it.
void TestStrutsRods::railOnTwoThreadedRods()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    QVERIFY(rail.kgPerM > 0);
    const double L = 2000, F = 1.2, a = 700, g = rail.weightPerMm(), Lrod = 1000;
    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("GW", QStringLiteral("GW M10"), 0, {{"Richtung", 0}, {"XL1", Lrod}, {"W05", 2}, {"Text01", "A"}});
    add_element("GW", QStringLiteral("GW M10"), L, {{"Richtung", 0}, {"XL1", Lrod}, {"W05", 2}, {"Text01", "B"}});
    add_element("KF", {}, a, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    const double R[2] = {F * (L - a) / L + g * L / 2, F * a / L + g * L / 2};
    const double Fk = rods_euler_allowable(0.032, Lrod);   // 0.265 kN
    const std::vector<RodsRow> rows = rods_rows();
    QCOMPARE(rows.size(), std::size_t(2));
    TStringGrid* grid = KBelastungen->StringGrid1;
    TStringGrid* buckling = knick->StringGrid1;
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(rows[size_t(i)].LK, QStringLiteral("GW"));
        E2E_FIGURE("rod force (table)", rows[size_t(i)].X3, R[i], 0.005, 0);
        // Tension: the axial force is the reaction with the sign of a pull.
        E2E_FIGURE("rod axial force (table)", rows[size_t(i)].Fkvorh, -R[i], 0.005, 0);
        E2E_FIGURE("rod Fk zul (table)", rows[size_t(i)].Fkzul, Fk, 0.001, 0);
        const int r = 2 + i;
        QCOMPARE(grid->cells(0, r), QStringLiteral("GW M10 ") + QChar(i == 0 ? 'A' : 'B'));
        QCOMPARE(grid->cells(3, r), QStringLiteral("2,00"));   // the rod's permissible force
        E2E_FIGURE("rod force (grid)", shown_number(grid->cells(4, r)), R[i], 0, shown_tolerance(R[i]));
        QCOMPARE(buckling->cells(0, 1 + i), grid->cells(0, r));
        QCOMPARE(buckling->cells(3, 1 + i), QStringLiteral("1000"));
        QCOMPARE(buckling->cells(4, 1 + i), QStringLiteral("Zug"));
        E2E_FIGURE("rod Fk zul (buckling list)", shown_number(buckling->cells(5, 1 + i)), Fk, 0, shown_tolerance(Fk));
    }
    QVERIFY(Statik1->Memo1->lines().list().isEmpty());
}

void TestStrutsRods::railProppedByAStrut_data()
{
    QTest::addColumn<int>("richtung");
    QTest::newRow("strut below, pushed") << 0;
    QTest::newRow("strut above, pulled") << 2;
}

// 2 m of rail 40/45/3,00 on a fixed bearing at 0 and a 45-degree strut
// ST 41-600 at its right end, 1 kN at mid-span. The strut takes the end's
// reaction R as an axial force of sqrt(2) R, a push from below or a pull
// from above, and acts on the rail sideways by R, which the fixed bearing
// holds.
void TestStrutsRods::railProppedByAStrut()
{
    QFETCH(int, richtung);
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    const double L = 2000, F = 1.0, g = rail.weightPerMm(), Lk = 600;
    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("FL", {}, 0, {{"Text01", "A"}});
    add_element("ST", QStringLiteral("ST 41-600"), L,
                {{"Richtung", richtung}, {"XL2", Lk}, {"Kraft1", 3}, {"Text01", "S"}});
    add_element("KF", {}, L / 2, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    const double R = F / 2 + g * L / 2;
    const double sign = richtung == 2 ? -1 : 1;
    const double N = sign * std::sqrt(2.0) * R, H = sign * R;
    const double Fk = rods_euler_allowable(1.36, Lk);   // strut size 3
    const std::vector<RodsRow> rows = rods_rows();
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[1].LK, QStringLiteral("ST"));
    E2E_FIGURE("bearing reaction (table)", rows[0].X3, R, 0.005, 0);
    E2E_FIGURE("strut reaction (table)", rows[1].X3, R, 0.005, 0);
    E2E_FIGURE("strut axial force (table)", rows[1].Fkvorh, N, 0.005, 0);
    E2E_FIGURE("strut horizontal force (table)", rows[1].Fx, H, 0.005, 0);
    E2E_FIGURE("strut Fk zul (table)", rows[1].Fkzul, Fk, 0.001, 0);
    // The strut's sideways force is the construction's horizontal force;
    // the fixed bearing takes it all.
    E2E_FIGURE("horizontal force", shown_number(Graph01->Edit3->text()), H, 0.005, 0);
    E2E_FIGURE("bearing horizontal force (table)", rows[0].Fx, -H, 0.005, 0);

    TStringGrid* grid = KBelastungen->StringGrid1;
    QCOMPARE(grid->cells(0, 2), QStringLiteral("Festlager A"));
    E2E_FIGURE("bearing reaction (grid)", shown_number(grid->cells(4, 2)), R, 0, shown_tolerance(R));
    E2E_FIGURE("bearing horizontal force (grid)", shown_number(grid->cells(9, 2)), -H, 0, shown_tolerance(H));
    QCOMPARE(grid->cells(0, 3), QStringLiteral("ST 41-600 S"));
    E2E_FIGURE("strut reaction (grid)", shown_number(grid->cells(4, 3)), R, 0, shown_tolerance(R));
    // The strut's permissible force, carried over to the vertical.
    E2E_FIGURE("strut permissible vertical force (grid)", shown_number(grid->cells(3, 3)), 3 / 1.41421, 0,
               shown_tolerance(3 / std::sqrt(2.0)));
    E2E_FIGURE("strut permissible horizontal force (grid)", shown_number(grid->cells(8, 3)), 3 / 1.41421, 0,
               shown_tolerance(3 / std::sqrt(2.0)));
    E2E_FIGURE("strut horizontal force (grid)", shown_number(grid->cells(9, 3)), H, 0, shown_tolerance(H));
    TStringGrid* buckling = knick->StringGrid1;
    QCOMPARE(buckling->cells(0, 1), QStringLiteral("ST 41-600 S"));
    QCOMPARE(buckling->cells(3, 1), QStringLiteral("600"));
    if (N > 0)
        E2E_FIGURE("strut axial force (buckling list)", shown_number(buckling->cells(4, 1)), N, 0, shown_tolerance(N));
    else
        QCOMPARE(buckling->cells(4, 1), QStringLiteral("Zug"));
    E2E_FIGURE("strut Fk zul (buckling list)", shown_number(buckling->cells(5, 1)), Fk, 0, shown_tolerance(Fk));
    QVERIFY2(Statik1->Memo1->lines().list().isEmpty(), qPrintable(Statik1->Memo1->lines().list().join('|')));
    if (richtung == 0) {
        knick->resize(640, 240);
        pontix_test::save_screenshot(knick, QStringLiteral("endtoend_strut_buckling"));
        KBelastungen->resize(724, 341);
        pontix_test::save_screenshot(KBelastungen, QStringLiteral("endtoend_strut_reactions"));
    }
}

// The rail of the first case lifted by 2 kN at 700 mm, on rods of 1.5 m:
// both rods are pushed (the reaction less its share of the rail's weight)
// and each is beyond Euler's force of an M10 over 1.5 m, 0.118 kN. One
// warning, automatic recalculation off, the buckling list shows the push.
void TestStrutsRods::threadedRodsPushedUp()
{
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    const double L = 2000, F = -2.0, a = 700, g = rail.weightPerMm(), Lrod = 1500;
    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("GW", QStringLiteral("GW M10"), 0, {{"Richtung", 0}, {"XL1", Lrod}, {"W05", 2}, {"Text01", "A"}});
    add_element("GW", QStringLiteral("GW M10"), L, {{"Richtung", 0}, {"XL1", Lrod}, {"W05", 2}, {"Text01", "B"}});
    add_element("KF", {}, a, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());

    const double R[2] = {F * (L - a) / L + g * L / 2, F * a / L + g * L / 2};
    const double Fk = rods_euler_allowable(0.032, Lrod);
    const std::vector<RodsRow> rows = rods_rows();
    QCOMPARE(rows.size(), std::size_t(2));
    for (int i = 0; i < 2; ++i) {
        QVERIFY(R[i] < 0);
        E2E_FIGURE("rod axial force (table)", rows[size_t(i)].Fkvorh, -R[i], 0.005, 0);
        E2E_FIGURE("rod Fk zul (table)", rows[size_t(i)].Fkzul, Fk, 0.001, 0);
        QVERIFY(-R[i] > Fk);
        E2E_FIGURE("rod axial force (buckling list)", shown_number(knick->StringGrid1->cells(4, 1 + i)), -R[i], 0,
                   shown_tolerance(R[i]));
        E2E_FIGURE("rod Fk zul (buckling list)", shown_number(knick->StringGrid1->cells(5, 1 + i)), Fk, 0,
                   shown_tolerance(Fk));
    }
    const QString warning = QString::fromUtf8("Knickkraft ist größer als Fk zul! Konstruktion überprüfen");
    QCOMPARE(Statik1->Memo1->lines().list().filter(warning).size(), 1);
    QVERIFY(!ZelPlan->SpeedButton28->down());
}

void TestStrutsRods::railOnAUniversalJoint_data()
{
    QTest::addColumn<double>("lambda");
    QTest::newRow("slenderness 200") << 200.0;
    QTest::newRow("slenderness 200.01") << 200.01;
}

// 2 m of rail 40/45/3,00 on a fixed bearing at 0 and a universal joint
// UG M10 at 2000 mm, 200 mm long with its foot 100 mm aside: it stands at
// 60 degrees (cos = 100/200). 1 kN at mid-span. The joint's permissible
// 10 kN split into 8.660254 kN along the vertical and 5 kN along the rail;
// its axial force is R / sin 60, its push R / tan 60. A slenderness above
// 200 is warned about, 200 itself is not.
void TestStrutsRods::railOnAUniversalJoint()
{
    QFETCH(double, lambda);
    const RailSection rail = ms_rail_section(dir_.path(), QStringLiteral("40/45/3,00"));
    const double L = 2000, F = 1.0, g = rail.weightPerMm(), Lg = 200, a = 100;
    start_wall_construction(2000);
    add_element("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", L / 1000}});
    add_element("FL", {}, 0, {{"Text01", "A"}});
    add_element("UG", QStringLiteral("UG M10"), L,
                {{"Richtung", 0}, {"XL1", Lg}, {"W03", a}, {"Kraft1", 10}, {"W13", lambda}, {"Text01", "U"}});
    add_element("KF", {}, L / 2, {{"Kraft1", F}, {"Richtung", 0}});
    recalculate_and_show();
    QVERIFY(host_->messages().empty());

    const double phi = std::acos(a / Lg);
    const double R = F / 2 + g * L / 2;
    const double N = R / std::sin(phi), H = R / std::tan(phi);
    const double Fk = rods_euler_allowable(0.032, Lg);
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    q->Last();
    QCOMPARE(q->FieldByName(QStringLiteral("LK")).AsString(), QStringLiteral("UG"));
    E2E_FIGURE("joint angle", q->FieldByName(QStringLiteral("Y2")).AsFloat(), M_PI / 3, 1e-6, 0);
    E2E_FIGURE("joint permissible vertical", q->FieldByName(QStringLiteral("X2")).AsFloat(), 8.660254, 1e-6, 0);
    E2E_FIGURE("joint permissible horizontal", q->FieldByName(QStringLiteral("Fxzul")).AsFloat(), 5, 1e-6, 0);
    const std::vector<RodsRow> rows = rods_rows();
    QCOMPARE(rows.size(), std::size_t(2));
    E2E_FIGURE("joint reaction (table)", rows[1].X3, R, 0.005, 0);
    E2E_FIGURE("joint axial force (table)", rows[1].Fkvorh, N, 0.005, 0);
    E2E_FIGURE("joint horizontal force (table)", rows[1].Fx, H, 0.005, 0);
    E2E_FIGURE("joint Fk zul (table)", rows[1].Fkzul, Fk, 0.001, 0);

    const QString slender = QString::fromUtf8("Konstruktion überprüfen (Knickung - Lambda > 200)");
    const QStringList warnings = Statik1->Memo1->lines().list();
    if (lambda > 200) {
        QCOMPARE(warnings.filter(slender).size(), 1);
        QVERIFY(!ZelPlan->SpeedButton28->down());
        QVERIFY2(ZelPlan->Panel19->caption().startsWith(QStringLiteral("2000;"))
                     && ZelPlan->Panel19->caption().endsWith(QStringLiteral(";UG M10")),
                 qPrintable(ZelPlan->Panel19->caption()));
        return;
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
    QVERIFY(ZelPlan->SpeedButton28->down());
    QCOMPARE(ZelPlan->Panel19->caption(), QString());
    E2E_FIGURE("bearing horizontal force (table)", rows[0].Fx, -H, 0.005, 0);
    TStringGrid* grid = KBelastungen->StringGrid1;
    QCOMPARE(grid->cells(0, 3), QStringLiteral("UG M10 U"));
    E2E_FIGURE("joint reaction (grid)", shown_number(grid->cells(4, 3)), R, 0, shown_tolerance(R));
    E2E_FIGURE("joint permissible vertical (grid)", shown_number(grid->cells(3, 3)), 8.660254, 0, shown_tolerance(8.66));
    TStringGrid* buckling = knick->StringGrid1;
    // The buckling list names a joint with its thread.
    QCOMPARE(buckling->cells(0, 1), QStringLiteral("UG M10 U M10"));
    QCOMPARE(buckling->cells(3, 1), QStringLiteral("200"));
    E2E_FIGURE("joint axial force (buckling list)", shown_number(buckling->cells(4, 1)), N, 0, shown_tolerance(N));
    E2E_FIGURE("joint Fk zul (buckling list)", shown_number(buckling->cells(5, 1)), Fk, 0, shown_tolerance(Fk));
}

PONTIX_TEST_MAIN(TestStrutsRods)
#include "tst_struts_rods.moc"
