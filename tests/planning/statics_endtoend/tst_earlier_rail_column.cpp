// A rail of the earlier programme hung from the ceiling, calculated end to
// end: the column check of the vertical member must find the rail's area
// and radius of gyration and give the allowable force of the omega method,
// checked here against a hand figure from the rail's own cross-section.
// A rail of which the catalogue knows nothing is still refused.
#include "testmain.h"
#include "EndToEndStatics.h"
#include "Knicku.h"
#include "screenshot.h"

#include <QTemporaryDir>

using namespace statics_e2e;

namespace {

// The 40/45/3,00 channel in mm: back 40 x 3, two webs 3 x 42, two flanges
// 6 x 3 beside the 22 mm slot, two lips 3 x 7 hanging from them.
constexpr double kEarlierRailArea = (40 * 3 + 2 * 42 * 3 + 2 * 6 * 3 + 2 * 3 * 7) / 100.0;   // cm^2
// Second moment about the axis through the slot (the weaker one), by parts
// about the symmetry line: back 16000, webs 2 x (94.5 + 126 * 18.5^2),
// flanges 2 x (54 + 18 * 14^2), lips 2 x (15.75 + 21 * 12.5^2) mm^4.
constexpr double kEarlierRailIz =
    (16000 + 2 * (94.5 + 126 * 18.5 * 18.5) + 2 * (54 + 18 * 14.0 * 14.0) + 2 * (15.75 + 21 * 12.5 * 12.5))
    / 10000.0;   // cm^4

TStringGrid* column_grid()
{
    return knick->StringGrid1;
}

}  // namespace

class TestEarlierRailColumn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void earlierRailHungFromTheCeiling();
    void railWithoutSectionValuesIsRefused();

private:
    void build_ceiling_construction(const QString& rail, double length);

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestEarlierRailColumn::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);   // German texts
    Graph01->resize(1300, 700);
}

void TestEarlierRailColumn::cleanupTestCase()
{
    destroy_all_forms();
}

void TestEarlierRailColumn::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestEarlierRailColumn::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

// A vertical rail of the given length hanging from the ceiling at 3000 mm,
// a floating bearing 100 mm below the ceiling, a fixed bearing at its lower
// end and 1 kN across it between them.
void TestEarlierRailColumn::build_ceiling_construction(const QString& rail, double length)
{
    const double ceiling = 3000, a = 100;
    start_wall_construction(2000);
    Statik1->konstruk->setCaption(QStringLiteral("1"));
    pontix_test::append_kind_row(pontix_test::ohne(), pontix_test::kind_ceiling, ceiling);
    add_element("MS", rail, 0, {{"XL1", length / 1000}, {"XL2", 45.0}});
    add_element("LL", {}, 0, {{"Text01", "A"}, {"Y", ceiling - a}});
    add_element("FL", {}, 0, {{"Text01", "B"}, {"Y", ceiling - length}});
    add_element("KF", {}, 0, {{"Kraft1", 1.0}, {"Richtung", 2}, {"Y", ceiling - (a + length) / 2}});
}

void TestEarlierRailColumn::earlierRailHungFromTheCeiling()
{
    const QString designation = QStringLiteral("40/45/3,00");
    const RailSection rail = ms_rail_section(dir_.path(), designation);
    QVERIFY(rail.Iy > 0);
    // The catalogue's weight is the hand area in steel.
    E2E_FIGURE("weight", rail.kgPerM, kEarlierRailArea * 0.785, 1e-5, 0);

    const double L = 1500;
    build_ceiling_construction(designation, L);
    recalculate_and_show();
    QVERIFY2(host_->messages().empty(),
             qPrintable(host_->messages().empty() ? QString() : host_->messages().front().text));

    // The weaker axis governs: i = sqrt(Iz / A), lambda = L / i.
    QVERIFY(kEarlierRailIz < rail.Iy);
    const double i = std::sqrt(kEarlierRailIz / kEarlierRailArea);   // cm
    const double lambda = L / (i * 10);
    E2E_FIGURE("slenderness", lambda, 93.348, 0, 0.001);
    const double omega = 0.0002 * lambda * lambda - 0.012 * lambda + 1.2;
    const double Fom = kEarlierRailArea * 160 * 0.1 / omega;
    const double FkE = rail.Iy * 2100 * 9.8596 * 1000 / (2.5 * L * L);
    QVERIFY(Fom < FkE);   // the omega method, and with it lambda, decides

    TStringGrid* g = column_grid();
    const int last = g->rowCount() - 1;
    QVERIFY(last >= 1);
    QCOMPARE(g->cells(0, last), designation);
    E2E_FIGURE("allowable force (grid)", shown_number(g->cells(5, last)), std::min(Fom, FkE), 0,
               shown_tolerance(Fom));
    QVERIFY(ZelPlan->SpeedButton28->down());
    knick->Show();
    pontix_test::save_screenshot(knick, QStringLiteral("endtoend_earlier_rail_column"));
    knick->Close();
}

void TestEarlierRailColumn::railWithoutSectionValuesIsRefused()
{
    // A rail listed as the first releases listed it: second moment, modulus
    // and weight for the load model, but no area and no radius of gyration.
    // Its bending is calculated; its buckling cannot be.
    const QString designation = QStringLiteral("40/45/9,99");
    {
        TADOConnection db;
        db.setConnectionString(QDir(dir_.path()).filePath(QStringLiteral("pontix_SK1.db")));
        db.Open();
        db.Execute("insert into NC03_10 (ID, Montageschiene, Iy, Wy, Gewicht)"
                   " values (99, '40/45/9,99', 11.6315, 4.829, 3.5325)");
        db.Close();
    }
    build_ceiling_construction(designation, 1500);
    recalculate_and_show();
    QStringList shown;
    for (const auto& m : host_->messages())
        shown << m.text;
    QCOMPARE(shown, QStringList{QStringLiteral("Knickung - Lambda: 40/45/9,99 nicht möglich")});
    TStringGrid* g = column_grid();
    const int last = g->rowCount() - 1;
    QCOMPARE(g->cells(0, last), designation);
    QCOMPARE(g->cells(5, last).trimmed(), QString());
}

PONTIX_TEST_MAIN(TestEarlierRailColumn)
#include "tst_earlier_rail_column.moc"
