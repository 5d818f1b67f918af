// A rail standing on the floor as a column, with a point load held beside
// it: the eccentric buckling check of a floor construction. Its two
// slendernesses: the effective length of the loads over the governing
// radius of gyration, and the rail's whole length over the same radius;
// either above 200 switches automatic recalculation off with a warning.
#include "testmain.h"
#include "EndToEndStatics.h"

#include "DBTeile.h"
#include "Knicku.h"
#include "TextLookup.h"

#include <QTemporaryDir>

using namespace statics_e2e;

class TestFloorColumn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void slenderRailStandingOnTheFloor_data();
    void slenderRailStandingOnTheFloor();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestFloorColumn::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);
    Graph01->resize(1300, 700);
}

void TestFloorColumn::cleanupTestCase()
{
    destroy_all_forms();
}

void TestFloorColumn::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestFloorColumn::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

// 2.5 m of rail 41/21/2,0 D standing on the floor on a fixed bearing at
// its foot and a floating one 2400 mm up, 0.5 kN held 100 mm beside it
// at 1500 mm. The effective length of the load stays below the limit;
// the rail's own length over its smaller radius of gyration does not.
void TestFloorColumn::slenderRailStandingOnTheFloor_data()
{
    QTest::addColumn<double>("length");   // mm
    QTest::newRow("2500 mm: 207.7, too slender") << 2500.0;
    QTest::newRow("2400 mm: 199.4, within the limit") << 2400.0;
}

void TestFloorColumn::slenderRailStandingOnTheFloor()
{
    QFETCH(double, length);
    const QString designation = QStringLiteral("41/21/2,0 D");
    const RailSection rail = nc_rail_section(dir_.path(), designation);
    QVERIFY(rail.Iy > 0);
    start_wall_construction(2000);
    Statik1->konstruk->setCaption(QStringLiteral("2"));
    ZelPlan->Montageschiene->setCaption(designation);
    pontix_test::append_kind_row(pontix_test::ohne(), pontix_test::kind_floor, 0);
    add_element("FL", {}, 0, {{"Text01", "A"}, {"Y", 0.0}, {"Y1", 0.0}});
    add_element("LL", {}, 0, {{"Text01", "B"}, {"Y", 2400.0}, {"Y1", 2400.0}});
    add_element("KF", {}, 0, {{"Kraft1", 0.5}, {"Richtung", 0}, {"Y", 1500.0}, {"Y1", 1500.0}, {"W17", 100.0},
                              {"W18", 1500.0}, {"W19", 0.5}});
    add_element("NC7", designation, 0,
                {{"XL1", length / 1000}, {"W10", rail.Wy}, {"W11", rail.Iy}, {"W12", rail.kgPerM}, {"W21", rail.E},
                 {"XL2", 41}, {"W01", 0.0}, {"Richtung", 0.0}, {"Y1", length}});
    recalculate_and_show();

    // Section values of the check: the smaller radius of gyration, the
    // larger section modulus, the area, all from the catalogue.
    double Yi = 0, Zi = 0, A = 0, Wy = 0, Wz = 0;
    read_catalogue_row(dir_.path(),
                       QStringLiteral("select Yi, Zi, A, Wy, Wz from NC_21 where Montageschiene = :d and Archiv = '0'"),
                       designation, [&](TADOQuery& q) {
                           Yi = q.FieldByName(QStringLiteral("Yi")).AsFloat();
                           Zi = q.FieldByName(QStringLiteral("Zi")).AsFloat();
                           A = q.FieldByName(QStringLiteral("A")).AsFloat();
                           Wy = q.FieldByName(QStringLiteral("Wy")).AsFloat();
                           Wz = q.FieldByName(QStringLiteral("Wz")).AsFloat();
                       });
    const double i = std::min(Yi, Zi), W = std::max(Wy, Wz);
    const double L = length, P = 1500, F = 0.5, lever = 100;
    const double G = rail.weightPerMm() * L;
    // The rail's whole length over the radius: 207.7 for 2.5 m, just above
    // the limit of 200 (a radius of 1.2 cm gives 208.3), 199.4 for 2.4 m.
    const double lambda2 = L / (i * 10);
    const bool tooSlender = lambda2 > 200;
    QCOMPARE(tooSlender, length == 2500);
    // The loads' effective length is the load's height above the foot.
    const double lambda = P / (i * 10);
    QVERIFY(lambda < 200);

    // The column check of the whole rail: Euler with 3.14 squared and
    // safety 2.5 against the buckling-factor method at 160 N/mm^2.
    const double FkE = rail.Iy * 2100 * 9.8596 * 1000 / (2.5 * L * L);
    const double om = 0.0002 * lambda2 * lambda2 - 0.012 * lambda2 + 1.2;
    const double Fzul = std::min(FkE, A * 160 * 0.1 / om);
    TStringGrid* buckling = knick->StringGrid1;
    QCOMPARE(buckling->cells(0, 1), designation);
    QCOMPARE(buckling->cells(3, 1), FormatFloat(QStringLiteral("0"), L));
    E2E_FIGURE("column axial force", shown_number(buckling->cells(4, 1)), F + G, 0, 0.0005 + 0.001 * (F + G));
    E2E_FIGURE("column Fk zul", shown_number(buckling->cells(5, 1)), Fzul, 0, shown_tolerance(Fzul));

    // The eccentric check: the load's lever less half the rail's depth.
    const double J = shown_number(DBTeile->Panel2->caption()) / 2;
    const double e = (lever - J) / 10;
    const double omL = 0.0002 * lambda * lambda - 0.012 * lambda + 1.2;
    const double Nzul = std::min(160.0 * 100 * W * A / (W * omL + 0.9 * A * e) / 1000,
                                 rail.Iy * 2100 * 9.86965056 * 1000 / (2.5 * P * P));
    qInfo("lambda %.2f, lambda2 %.2f, e %.2f cm, Nzul %.3f kN, utilisation %.2f %%", lambda, lambda2, e, Nzul,
          F * 100 / Nzul);
    QCOMPARE(Statik1->Memo2->lines().list(),
             QStringList{lookup_text(507, 0) + QStringLiteral(" (") + FormatFloat(QStringLiteral("0 %"), F * 100 / Nzul)
                         + QStringLiteral(") ") + lookup_text(415, 0)});

    // The breach of the rail's slenderness: one message, one warning,
    // automatic recalculation off.
    if (!tooSlender) {
        QVERIFY(host_->messages().empty());
        QVERIFY2(Statik1->Memo1->lines().list().filter(lookup_text(466, 0)).isEmpty(),
                 qPrintable(Statik1->Memo1->lines().list().join('|')));
        QVERIFY(ZelPlan->SpeedButton28->down());
        return;
    }
    const QString slender = lookup_text(141, 0) + QStringLiteral(" (") + lookup_text(466, 0) + QStringLiteral(")");
    QCOMPARE(host_->messages().size(), std::size_t(1));
    QCOMPARE(host_->messages()[0].text, slender);
    QCOMPARE(host_->messages()[0].caption, lookup_text(136, 0));
    QCOMPARE(Statik1->Memo1->lines().list(), QStringList{slender + QStringLiteral(" > 200")});
    QVERIFY(!ZelPlan->SpeedButton28->down());
}

PONTIX_TEST_MAIN(TestFloorColumn)
#include "tst_floor_column.moc"
