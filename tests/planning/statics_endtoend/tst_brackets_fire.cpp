// A rail on two large angle brackets in the fire case, calculated end to
// end. In a fire only the first screw point of each bracket is kept as a
// support, so 2 m of rail on two WK 300/200 is a simple span between the
// two first screw points. The bracket's permissible force is its cold
// value times half the reduction of the yield strength Ky at the steel
// temperature of the standard fire curve (the catalogue's Ky interpolated
// between its 100-degree rows); a doubled bracket is allowed 1.75 times
// that. A reaction above it is warned about.
#include "testmain.h"
#include "EndToEndStatics.h"

#include "TextLookup.h"

#include <QTemporaryDir>

using namespace statics_e2e;

namespace {

// The catalogue's reduction of the yield strength at a temperature.
double bracket_fire_ky(const QString& folder, double celsius)
{
    TADOConnection db;
    db.setConnectionString(QDir(folder).filePath(QStringLiteral("pontix_SK1.db")));
    db.setReadOnly(true);
    db.Open();
    TADOQuery q(&db);
    q.setSQL(QStringLiteral("select Temperatur, Ky from abmindfaktor order by Temperatur"));
    q.Open();
    std::vector<std::pair<double, double>> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.push_back({q.FieldByName(QStringLiteral("Temperatur")).AsFloat(), q.FieldByName(QStringLiteral("Ky")).AsFloat()});
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].first <= celsius && celsius < rows[i + 1].first)
            return rows[i].second
                + (rows[i + 1].second - rows[i].second) * (celsius - rows[i].first) / (rows[i + 1].first - rows[i].first);
    return std::nan("");
}

}  // namespace

class TestBracketsFire : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void railOnTwoAngleBracketsInAFire_data();
    void railOnTwoAngleBracketsInAFire();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestBracketsFire::initTestCase()
{
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);
    Graph01->resize(1300, 700);
}

void TestBracketsFire::cleanupTestCase()
{
    destroy_all_forms();
}

void TestBracketsFire::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestBracketsFire::cleanup()
{
    ZelPlan->feuer->setTag(0);
    Statik1->Image_brand->setVisible(false);
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestBracketsFire::railOnTwoAngleBracketsInAFire_data()
{
    QTest::addColumn<int>("item");        // fire choice: 3 = 30, 4 = 60, 6 = 120 minutes
    QTest::addColumn<double>("minutes");
    QTest::addColumn<int>("doubled");
    QTest::addColumn<double>("force");    // kN at 700 mm
    QTest::newRow("R30, light load") << 3 << 30.0 << 0 << 0.05;
    QTest::newRow("R30, heavy load") << 3 << 30.0 << 0 << 1.0;
    // Run right after an overloaded construction: its warning must not
    // carry over to this one, which carries its loads.
    QTest::newRow("R60, doubled brackets") << 4 << 60.0 << 1 << 0.1;
    QTest::newRow("R120, just below") << 6 << 120.0 << 0 << 0.05;
    QTest::newRow("R120, just above") << 6 << 120.0 << 0 << 0.1;
}

// 2 m of rail 41/41/2,5 on a WK 300/200 screwed at 0 and 150 mm and a
// mirrored one at 2000 and 1850 mm, a point load at 700 mm.
void TestBracketsFire::railOnTwoAngleBracketsInAFire()
{
    QFETCH(int, item);
    QFETCH(double, minutes);
    QFETCH(int, doubled);
    QFETCH(double, force);
    const RailSection rail = nc_rail_section(dir_.path(), QStringLiteral("41/41/2,5"));
    QVERIFY(rail.kgPerM > 0);
    const double L = 2000, xF = 700, g = rail.weightPerMm();
    const double W05 = 4.5, W06 = 3.6, W08 = 2;

    start_wall_construction(2000);
    datenformular->Fehler01->setTag(0);
    add_element("NC7", QStringLiteral("41/41/2,5"), 0,
                {{"XL1", L / 1000}, {"W10", rail.Wy}, {"W11", rail.Iy}, {"W12", rail.kgPerM}, {"W21", rail.E},
                 {"XL2", 41}, {"W01", 0.0}, {"Richtung", 0.0}});
    const auto bracket = [&](int richtung, double xl1, double xl2, const char* label) {
        return QVariantMap{{"Richtung", richtung}, {"XL1", xl1}, {"XL2", xl2}, {"Text01", label},
                           {"Kraft1", 9},          {"Kraft2", 7.2}, {"W05", W05},  {"W06", W06},
                           {"W08", W08},           {"W31", 150},    {"W32", 120},  {"W35", doubled}};
    };
    add_element("WK", QStringLiteral("WK 300/200"), 0, bracket(0, 0, 150, "L"));
    add_element("WK", QStringLiteral("WK 300/200"), 2000, bracket(1, 2000, 1850, "R"));
    add_element("KF", {}, xF, {{"Kraft1", force}, {"Richtung", 0}});
    ZelPlan->feuer->setTag(1);
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    Statik1->RG_brand->setEnabled(true);
    Statik1->RG_brand->setItemIndex(item);
    recalculate_and_show();
    // Under the heavier loads the rail itself misses the fire resistance
    // (its own check, held elsewhere); that message is all that may appear.
    const QString missed = lookup_text(141, 0) + QStringLiteral(" -> ") + lookup_text(61, 0);
    for (const auto& m : host_->messages())
        QVERIFY2(m.text.startsWith(missed), qPrintable(m.text));

    // Steel temperature of the standard fire curve and the catalogue's Ky.
    const double theta = 20 + 345 * std::log10(8 * minutes + 1);
    const double ky = bracket_fire_ky(dir_.path(), theta);
    QVERIFY(std::isfinite(ky) && ky > 0);
    if (item == 6)   // the 120-minute figure of the fire constants
        QCOMPARE(FormatFloat(QStringLiteral("0.0000"), ky), QStringLiteral("0,0302"));
    const double factor = doubled == 1 ? 1.75 : 1.0;
    const double Vzul = W05 * ky / 2 * factor;   // shown per bracket
    const double Hzul = W08 * ky / 2;            // the horizontal one is not doubled

    // Only the first screw points carry: a simple span of 2000 mm.
    const double R[2] = {force * (L - xF) / L + g * L / 2, force * xF / L + g * L / 2};
    E2E_FIGURE("left bracket (table)", table_reaction_at(0), R[0], 0.005, 0);
    E2E_FIGURE("right bracket (table)", table_reaction_at(L), R[1], 0.005, 0);
    TStringGrid* grid = KBelastungen->StringGrid1;
    const char* names[2] = {"WK 300/200 L", "WK 300/200 R"};
    const char* xs[2] = {"0", "2000"};
    for (int i = 0; i < 2; ++i) {
        const int r = 2 + i;
        QCOMPARE(grid->cells(0, r), QLatin1String(names[i]) + (doubled == 1 ? QStringLiteral(" D") : QString()));
        QCOMPARE(grid->cells(1, r), QLatin1String(xs[i]));
        E2E_FIGURE("permissible force in the fire (grid)", shown_number(grid->cells(3, r)), Vzul, 0,
                   shown_tolerance(Vzul));
        E2E_FIGURE("bracket force (grid)", shown_number(grid->cells(4, r)), R[i], 0, shown_tolerance(R[i]));
        E2E_FIGURE("permissible horizontal force in the fire (grid)", shown_number(grid->cells(8, r)), Hzul, 0,
                   shown_tolerance(Hzul));
    }
    QCOMPARE(grid->cells(0, 4).trimmed(), QString());   // no second screw point in a fire
    E2E_FIGURE("maxM", shown_number(Statik1->maxM->caption()),
               largest(0, L, [&](double x) { return ss_point_moment(L, force, xF, x) + ss_udl_moment(L, g, x); }).value,
               0.005, 0.05);

    // The warning: a bracket force above the permissible force in the fire.
    const bool breach = R[0] > Vzul || R[1] > Vzul;
    const QStringList memo = Statik1->Memo1->lines().list();
    const QString exceeded = lookup_text(411, 0) + QLatin1Char(' ') + lookup_text(325, 0);
    qInfo("threshold %.4f kN, reactions %.4f / %.4f kN", Vzul, R[0], R[1]);
    QVERIFY2(memo.contains(exceeded) == breach && memo.filter(lookup_text(411, 0)).size() == (breach ? 1 : 0), qPrintable(memo.join(QLatin1Char('|'))));
    QCOMPARE(datenformular->Fehler01->tag(), breach ? 1 : 0);
}

PONTIX_TEST_MAIN(TestBracketsFire)
#include "tst_brackets_fire.moc"
