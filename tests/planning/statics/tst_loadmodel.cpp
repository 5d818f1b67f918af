#include "testmain.h"

#include "CalcTables.h"
#include "FireReduction.h"
#include "LoadModel.h"
#include "NumberRoutines.h"
#include "PointLoad.h"
#include "SysUtils.h"

#include <initializer_list>
#include <utility>

using F = ElementField;

namespace {
EditorRow element(const char* lk, std::initializer_list<std::pair<F, double>> values, const QString& bauteil = {})
{
    EditorRow r;
    r.LK = QLatin1String(lk);
    r.Bauteil = bauteil;
    for (const auto& [f, v] : values)
        r.set(f, v);
    return r;
}

const CarrierCatalogue& carriers()
{
    return CarrierCatalogue::standard();
}

LoadModelInput wall(std::vector<EditorRow> rows, int k = 0)
{
    LoadModelInput in;
    in.k = k;
    in.elements = std::move(rows);
    in.rails = {{QStringLiteral("41/41/2,5"), 10.0, 4.0, 3.0}};
    return in;
}

const AbschnRow* support_at(const LoadModelResult& r, double x)
{
    for (const AbschnRow& row : r.abschn)
        if (qAbs(val(row.X1) - x) < 1e-9)
            return &row;
    return nullptr;
}

const KraftRow* load_at(const LoadModelResult& r, double x)
{
    for (const KraftRow& row : r.kraft)
        if (qAbs(val(row.X1) - x) < 1e-9)
            return &row;
    return nullptr;
}

QList<double> load_positions(const LoadModelResult& r)
{
    QList<double> xs;
    for (const KraftRow& row : r.kraft)
        xs << val(row.X1);
    return xs;
}

QList<double> positions(const std::vector<KraftRow>& kraft)
{
    QList<double> xs;
    for (const KraftRow& row : kraft)
        xs << val(row.X1);
    return xs;
}

// A fixed bearing at x on a wall.
EditorRow bearing(const char* lk, double x, double y = 0)
{
    return element(lk, {{F::X, x}, {F::Y, y}});
}
}  // namespace

class TestLoadModel : public QObject {
    Q_OBJECT
private slots:
    void steel_factor_data();
    void steel_factor();
    void fire_temperatures();
    void reduction_factor();
    void rail_weight_in_ceiling();
    void empty_elements_empty_the_tables();
    void rail_without_section_is_named();
    void angle_bracket_rows();
    void angle_bracket_fire_rows();
    void holders_data();
    void holders();
    void misorientedHolders_data();
    void misorientedHolders();
    void coupleSigns_data();
    void coupleSigns();
    void coupleMomentWarning_data();
    void coupleMomentWarning();
    void columnMomentAboutAxis_data();
    void columnMomentAboutAxis();
    void ductLoadPoints_data();
    void ductLoadPoints();
    void traverseWarning_data();
    void traverseWarning();
    void momentRows();
    void cantileverAsMember_data();
    void cantileverAsMember();
    void strut_and_free_support();
    void universal_joint();
    void universal_joint_beyond_its_length();
    void support_element_span();
    void bearings();
    void force_rows();
    void pipe_moment();
    void zero_rows_and_end_load();
    void overhang_rows();
    void coincident_rows();
    void shear_merge();
    void frame_profile_fixed_end();
    void loadsOnMember_data();
    void loadsOnMember();
    void loadsPastTheEnd_data();
    void loadsPastTheEnd();
};

void TestLoadModel::steel_factor_data()
{
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("factor");
    QTest::newRow("79.9") << 79.9 << 1.0;
    QTest::newRow("80") << 80.0 << 0.673;
    QTest::newRow("200") << 200.0 << 0.673;
    QTest::newRow("250") << 250.0 << 0.63;
    QTest::newRow("300") << 300.0 << 0.58;
    QTest::newRow("350") << 350.0 << 0.5;
    QTest::newRow("450") << 450.0 << 0.39;
    QTest::newRow("550") << 550.0 << 0.30;
    QTest::newRow("600") << 600.0 << 0.25;
    QTest::newRow("600.1") << 600.1 << 1.0;
}

void TestLoadModel::steel_factor()
{
    QFETCH(double, T);
    QFETCH(double, factor);
    QVERIFY(qAbs(steel_strength_factor(T) - factor) < 1e-12);
}

void TestLoadModel::fire_temperatures()
{
    QVERIFY(qAbs(bracket_design_temperature(3, {}) - 841.80) < 0.005);
    QVERIFY(qAbs(bracket_design_temperature(4, {}) - 945.34) < 0.005);
    QVERIFY(qAbs(bracket_design_temperature(5, {}) - 1005.99) < 0.005);
    QVERIFY(qAbs(bracket_design_temperature(-1, {}) - 1005.99) < 0.005);
    QVERIFY(qAbs(bracket_design_temperature(6, {}) - 1049.04) < 0.005);
    // The steel-temperature items take the button's number, unlimited.
    QCOMPARE(bracket_design_temperature(2, QStringLiteral("450 °C")), 450.0);
    QCOMPARE(fire_duration_value(0, QStringLiteral("300 °C")), 300.0);
    QCOMPARE(fire_duration_value(4, QStringLiteral("300 °C")), -1.0);
    QCOMPARE(fire_duration_value(-1, QStringLiteral("450 °C")), 450.0);
    QCOMPARE(fire_duration_value(1, QStringLiteral("°C")), 0.0);
}

void TestLoadModel::reduction_factor()
{
    const std::vector<ReductionRow> pair = {{800, 0.11}, {900, 0.06}};
    const double ky = interpolate_ky(pair, bracket_design_temperature(3, {}));
    QVERIFY(qAbs(ky - 0.0891) < 5e-5);
    QVERIFY(qAbs(ky / 2 - 0.04455) < 3e-5);
    const std::vector<ReductionRow> table = {{200, 1}, {300, 0.8}, {400, 0.7}};
    QCOMPARE(interpolate_ky(table, 300), 0.8);           // the lower bound is inclusive
    QCOMPARE(interpolate_ky(table, 1000), 0.7);          // beyond the table: the last factor
    QCOMPARE(interpolate_ky(table, 0), 0.7);             // below it as well
    QCOMPARE(interpolate_ky({}, 500), 0.0);
}

void TestLoadModel::rail_weight_in_ceiling()
{
    LoadModelInput in = wall({element("MS", {{F::X, 0}, {F::XL1, 2.0}}, QStringLiteral("41/41/2,5"))}, 1);
    const LoadModelResult r = build_load_model(in);
    QCOMPARE(r.memberFlag, 1);
    QCOMPARE(*r.GK, FloatToStr(3 * 9.81 * 0.001 * 0.001 * 2000));
    QVERIFY(qAbs(StrToFloat(*r.GK) - 0.05886) < 1e-12);
    QCOMPARE(r.weightSum, QStringLiteral("-0,059"));
    QCOMPARE(r.bendingStiffness, 10.0 * 2100);
    QCOMPARE(r.memberEnd, 2000.0);
    QCOMPARE(*r.ax2, QStringLiteral("2000"));
    QCOMPARE(*r.IY, QStringLiteral("10"));
    // A ceiling construction starts kraft without the seed row.
    QVERIFY(!load_at(r, 0) || val(load_at(r, 0)->Kraft) == 0);
}

void TestLoadModel::empty_elements_empty_the_tables()
{
    const LoadModelResult r = build_load_model(wall({}));
    QVERIFY(!r.elementsPresent);
    QVERIFY(r.abschn.empty() && r.kraft.empty() && r.qk.empty());
    QCOMPARE(r.memberFlag, 0);
}

void TestLoadModel::rail_without_section_is_named()
{
    LoadModelInput in = wall({element("MS", {{F::XL1, 1.0}}, QStringLiteral("99/99"))});
    in.bendingStiffness = 1234;
    const LoadModelResult r = build_load_model(in);
    QCOMPARE(r.memberWithoutSection, QStringLiteral("99/99"));
    QCOMPARE(r.bendingStiffness, 1234.0);
    QVERIFY(!r.IY);

    // A cantilever bracket that no catalogue row knows would bend with E*I 0.
    const LoadModelResult ak =
        build_load_model(wall({element("AK", {{F::XL1, 500}, {F::X, 0}, {F::Richtung, 0}}, QStringLiteral("AK ?"))}));
    QCOMPARE(ak.memberWithoutSection, QStringLiteral("AK ?"));
    QCOMPARE(ak.bendingStiffness, 0.0);
}

void TestLoadModel::angle_bracket_rows()
{
    auto bracket = [](int size, double dir, double doubled) {
        return element("WK",
                       {{F::Richtung, dir}, {F::XL1, 100}, {F::XL2, 300}, {F::XL3, 500}, {F::Kraft1, 12},
                        {F::Kraft2, 9}, {F::Kraft3, 6}, {F::W31, 275}, {F::W32, 220}, {F::W33, 150}, {F::W05, 6},
                        {F::W06, 4.5}, {F::W07, 3}, {F::W08, 2.5}, {F::W35, doubled}},
                       carriers().angle_bracket(size));
    };
    // Small size: one row between the two screw points.
    LoadModelResult r = build_load_model(wall({bracket(2, 0, 0)}));
    const AbschnRow* s = support_at(r, 200.1);
    QVERIFY(s);
    QCOMPARE(val(s->C1), 12.0);
    QCOMPARE(val(s->C2), 9.0);
    QCOMPARE(val(s->X2), 6.0);
    QCOMPARE(val(s->Y3), 4.5);
    QCOMPARE(val(s->D), 0.0);
    QVERIFY(support_at(build_load_model(wall({bracket(2, 1, 0)})), 199.9));
    // Doubled: stiffnesses times 1.5, permissible forces unchanged.
    r = build_load_model(wall({bracket(2, 0, 1)}));
    s = support_at(r, 200.1);
    QCOMPARE(val(s->C1), 18.0);
    QCOMPARE(val(s->C2), 13.5);
    QCOMPARE(val(s->Cw1), 412.5);
    QCOMPARE(val(s->X2), 6.0);
    QCOMPARE(val(s->Fxzul), 2.5);
    QCOMPARE(val(s->D), 1.0);
    // The largest size has three rows, each with its own values.
    const EditorRow rail = element("MS", {{F::XL1, 1.0}}, QStringLiteral("41/41/2,5"));
    r = build_load_model(wall({rail, bracket(8, 0, 0)}));
    QVERIFY(support_at(r, 100) && support_at(r, 300) && support_at(r, 500));
    QCOMPARE(val(support_at(r, 500)->X2), 3.0);
    QCOMPARE(val(support_at(r, 300)->C1), 9.0);
    // Without a member the screw points follow the first at the bracket's
    // own distances.
    r = build_load_model(wall({bracket(8, 0, 0)}));
    QCOMPARE(r.memberFlag, 100);
    QVERIFY(support_at(r, 100) && support_at(r, 350) && support_at(r, 710));
    // A ceiling construction gets no angle-bracket rows.
    LoadModelInput ceiling = wall({bracket(8, 0, 0)}, 1);
    QVERIFY(build_load_model(ceiling).abschn.empty());
}

void TestLoadModel::angle_bracket_fire_rows()
{
    auto bracket = [](int size, double dir) {
        return element("WK",
                       {{F::Richtung, dir}, {F::XL1, 125.7}, {F::XL2, 300}, {F::Kraft1, 12}, {F::Kraft2, 9},
                        {F::W05, 6}, {F::W06, 4.5}, {F::W08, 2.5}},
                       carriers().angle_bracket(size));
    };
    LoadModelInput in = wall({bracket(8, 0)});
    in.fireImageVisible = true;
    in.fireItem = 3;  // 30 minutes: f = 1
    in.reduction = {{800, 0.11}, {900, 0.06}};
    LoadModelResult r = build_load_model(in);
    QCOMPARE(int(r.abschn.size()), 1);
    QVERIFY(support_at(r, 135));
    const double y = interpolate_ky(in.reduction, bracket_design_temperature(3, {})) / 2;
    QVERIFY(qAbs(val(support_at(r, 135)->X2) - 6 * y) < 1e-12);
    in.elements = {bracket(8, 3)};
    QVERIFY(support_at(build_load_model(in), 115));
    in.elements = {bracket(6, 0)};
    QVERIFY(support_at(build_load_model(in), 125));
    in.elements.push_back(element("MS", {{F::XL1, 1.0}}, QStringLiteral("41/41/2,5")));

    // Sprinkler design: screw point 2 reduced by the factor at 300 degC.
    in.fireItem = 0;
    in.fireChoiceEnabled = false;
    in.fireButtonCaption = QStringLiteral("300 °C");
    r = build_load_model(in);
    QCOMPARE(int(r.abschn.size()), 2);
    const double ky300 = interpolate_ky(in.reduction, 300) / 2;
    QVERIFY(qAbs(val(support_at(r, 300)->X2) - 0.58 * 4.5 * ky300) < 1e-12);
}

void TestLoadModel::holders_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("dir");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("richtung");
    const QString plate = QStringLiteral("WB T 80");
    const QString connector = CarrierCatalogue::standard().connector80;
    QTest::newRow("plate right") << "TXWBD" << plate << 0 << 0.0 << 1180.0 << 0.0;
    QTest::newRow("plate left") << "TXWBD" << plate << 0 << 1.0 << 820.0 << 1.0;
    QTest::newRow("connector right") << "TXWBD" << connector << 0 << 0.0 << 1125.0 << 0.0;
    QTest::newRow("connector left") << "TXWBD" << connector << 0 << 1.0 << 875.0 << 1.0;
    QTest::newRow("rail holder ceiling") << "WBD41" << "WBD 41/41" << 1 << 3.0 << 960.0 << 1.0;
    QTest::newRow("rail holder floor") << "WBD" << "WBD 41/41" << 2 << 3.0 << 1040.0 << 0.0;
}

void TestLoadModel::holders()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(int, k);
    QFETCH(double, dir);
    QFETCH(double, x1);
    QFETCH(double, richtung);
    EditorRow e = element("", {{F::X, 1000}, {F::Richtung, dir}, {F::W10, 5}, {F::Kraft1, 2}, {F::W29, 250}},
                          bauteil);
    e.LK = lk;
    LoadModelInput in = wall({e}, k);
    const LoadModelResult r = build_load_model(in);
    const AbschnRow* s = support_at(r, x1);
    QVERIFY(s);
    QCOMPARE(val(s->Richtung), richtung);
    if (lk == QLatin1String("TXWBD")) {
        QCOMPARE(val(s->Cw1), 220.0);
        QCOMPARE(s->Lage, QStringLiteral("0"));
    } else {
        QCOMPARE(s->LK, QStringLiteral("WBD"));
        QCOMPARE(r.weightSum, k == 1 ? QStringLiteral("-2,500") : QStringLiteral("2,500"));
    }
}

// A holder turned against the construction gets no support row (it would
// read as a support at x = 0) and no weight; it is named instead.
void TestLoadModel::misorientedHolders_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("dir");
    QTest::newRow("plate turned down on a wall") << "TXWBD" << 0 << 2.0;
    QTest::newRow("plate on a ceiling, wall orientation") << "TXWBD" << 1 << 0.0;
    QTest::newRow("rail holder turned down on a wall") << "WBD" << 0 << 3.0;
    QTest::newRow("rail holder on a ceiling, wall orientation") << "WBD" << 1 << 0.0;
    QTest::newRow("second holder kind on a floor, wall orientation") << "WBD41" << 2 << 1.0;
}

void TestLoadModel::misorientedHolders()
{
    QFETCH(QString, lk);
    QFETCH(int, k);
    QFETCH(double, dir);
    EditorRow e = element("", {{F::X, 1000}, {F::Richtung, dir}, {F::W10, 5}, {F::Kraft1, 2}, {F::W29, 250}},
                          QStringLiteral("WB 41"));
    e.LK = lk;
    e.Text01 = QStringLiteral("H1");
    EditorRow other = e;
    other.Text01.clear();
    other.set(F::X, 1500);
    const LoadModelResult r = build_load_model(wall({e, other, bearing("FL", 2000)}, k));
    QCOMPARE(r.misorientedHolders, (QStringList{"WB 41 H1", "WB 41"}));
    QCOMPARE(int(r.abschn.size()), 1);   // the bearing alone
    QCOMPARE(r.abschn[0].LK, QStringLiteral("FL"));
    QCOMPARE(StrToFloat(r.weightSum), 0.0);   // no holder weight either
}

// The couple of a bracket or of a load held beside a vertical member: its
// sign and fixing points by orientation. Ceiling at 3000, element at y 2000
// (ceiling) or 1000 (floor). An angle bracket of size 1 couples
// 0.00159 * 31 / 50 kN at 25 and 75 mm; a load of 0.5 kN on a cantilever
// bracket (carrier 9999) with 100 mm lever couples 0.5 kN at 50 mm either
// side of its carrier height 1000; the same load on angle-bracket size 1
// (carrier 100) couples 1.0 kN at 25 and 75 mm.
void TestLoadModel::coupleSigns_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("carrier");   // "WK", "AK" (load on a cantilever bracket), "load"
    QTest::addColumn<int>("R2");
    QTest::addColumn<double>("x1");         // position of +P as written
    QTest::addColumn<double>("x2");         // position of -P
    QTest::addColumn<double>("P");          // signed force at x1, kN
    const double wk = 0.00159 * 31 / 50;
    // Floor: positions y - a; ceiling: H - y + a.
    QTest::newRow("floor, R2 1, cantilever: P flips") << 2 << "AK" << 1 << 1050.0 << 950.0 << -0.5;
    QTest::newRow("floor, R2 0, angle: P and points flip") << 2 << "WK" << 0 << 1025.0 << 1075.0 << -wk;
    QTest::newRow("floor, R2 2, angle: points flip") << 2 << "WK" << 2 << 1025.0 << 1075.0 << wk;
    QTest::newRow("floor, R2 3, any carrier: P flips") << 2 << "load" << 3 << 975.0 << 925.0 << -1.0;
    QTest::newRow("floor, R2 1, angle: unchanged") << 2 << "WK" << 1 << 975.0 << 925.0 << wk;
    QTest::newRow("ceiling, R2 0, cantilever: P flips") << 1 << "AK" << 0 << 2050.0 << 1950.0 << -0.5;
    QTest::newRow("ceiling, R2 0, angle: points flip") << 1 << "WK" << 0 << 975.0 << 925.0 << wk;
    QTest::newRow("ceiling, R2 1, angle: P flips") << 1 << "WK" << 1 << 1025.0 << 1075.0 << -wk;
    QTest::newRow("ceiling, R2 2, angle: P and points flip") << 1 << "WK" << 2 << 975.0 << 925.0 << -wk;
    QTest::newRow("ceiling, R2 3, load: unchanged") << 1 << "load" << 3 << 1025.0 << 1075.0 << 1.0;
}

void TestLoadModel::coupleSigns()
{
    QFETCH(int, k);
    QFETCH(QString, carrier);
    QFETCH(int, R2);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, P);
    const double y = k == 1 ? 2000 : 1000;
    EditorRow e;
    if (carrier == QLatin1String("WK")) {
        e = element("WK", {{F::Y, y}, {F::Richtung, double(R2)}}, carriers().angle_bracket(1));
    } else {
        e = element("KF", {{F::Y, y}, {F::Richtung, 0}, {F::Kraft1, 0.5}, {F::W15, carrier == "AK" ? 9999.0 : 100.0},
                           {F::W16, double(R2)}, {F::W17, -100}, {F::W19, 0.5}, {F::W20, 1000}});
    }
    LoadModelInput in = wall({e}, k);
    in.ceilingText = QStringLiteral("3000");
    const LoadModelResult r = build_load_model(in);
    const KraftRow* plus = load_at(r, x1);
    const KraftRow* minus = load_at(r, x2);
    QVERIFY2(plus && minus, qPrintable(QStringLiteral("%1").arg(load_positions(r).size())));
    QVERIFY(qAbs(val(plus->Kraft) - P) < 1e-12);
    QVERIFY(qAbs(val(minus->Kraft) + P) < 1e-12);
    QVERIFY(r.warnings.isEmpty());
}

// Only frame-system carriers give the couple a moment G * e / 1000 (kN*m);
// its magnitude above 0.8 is warned about (the window drops the repeat).
void TestLoadModel::coupleMomentWarning_data()
{
    QTest::addColumn<double>("G");   // kN, with a 100 mm lever
    QTest::addColumn<bool>("warned");
    QTest::newRow("0.9 kN*m") << 9.0 << true;
    QTest::newRow("exactly 0.8 kN*m") << 8.0 << false;
    QTest::newRow("-0.9 kN*m, by its magnitude") << -9.0 << true;
}

void TestLoadModel::coupleMomentWarning()
{
    QFETCH(double, G);
    QFETCH(bool, warned);
    EditorRow e = element("KF", {{F::Y, 1000}, {F::Richtung, 0}, {F::Kraft1, 1}, {F::W15, 9999}, {F::W16, 0},
                                 {F::W17, -100}, {F::W19, G}, {F::W20, 1000}});
    e.Text02 = carriers().frameCantilever80 + QStringLiteral("-320");
    EditorRow twice = e;
    twice.set(F::Y, 1200);
    const LoadModelResult r = build_load_model(wall({e, twice}, 2));
    QStringList warnings = r.warnings;
    warnings.removeDuplicates();
    QCOMPARE(warnings, warned ? QStringList{LoadModelTexts().momentExceeded} : QStringList{});
    QCOMPARE(r.showWarningsPage, warned);
}

// A 41/62 column (x 1000 to 1062, axis at 1031) with cantilever brackets
// AK 41-450 (1,84 kg, 450 mm arm) and loads hung on them, held against the
// column as a cantilever from its fixing of the test's own: the moment at
// a section is the sum, over everything beyond it, of each force times its
// lever from the axis (a load at its x, a bracket's weight at the middle
// of its arm), and the fixing carries every load and every own weight.
namespace {
struct ColumnBracket {
    double y;      // height of the bracket (floor) or its depth below the ceiling, mm
    bool right;    // arm to the right of the column
    double x;      // the load's x, mm
    double F;      // the load, kN (0: an unloaded bracket)
};
}
Q_DECLARE_METATYPE(std::vector<ColumnBracket>)

void TestLoadModel::columnMomentAboutAxis_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<std::vector<ColumnBracket>>("brackets");
    QTest::addColumn<QList<double>>("sections");   // along the member, mm
    QTest::newRow("floor, one bracket right, 0,4 kN at 1250")
        << 2 << std::vector<ColumnBracket>{{1200, true, 1250, 0.4}} << QList<double>{0, 600, 1100};
    QTest::newRow("floor, loads on both brackets (the shipped KV 12)")
        << 2 << std::vector<ColumnBracket>{{1200, true, 1250, 0.3}, {1700, false, 750, 0.3}}
        << QList<double>{0, 1100, 1450, 1600};
    QTest::newRow("floor, both brackets right, one unloaded")
        << 2 << std::vector<ColumnBracket>{{800, true, 1400, 0.25}, {1500, true, 0, 0}} << QList<double>{0, 1100};
    QTest::newRow("ceiling, a load on the left")
        << 1 << std::vector<ColumnBracket>{{1000, false, 700, 0.5}} << QList<double>{0, 500, 900};
}

void TestLoadModel::columnMomentAboutAxis()
{
    QFETCH(int, k);
    QFETCH(std::vector<ColumnBracket>, brackets);
    QFETCH(QList<double>, sections);
    const double face = 1000, railHeight = 62, axis = face + railHeight / 2;
    const double bracketG = 1.84 * 9.81 / 1000, arm = 450;   // kN, mm
    const double railKgPerM = 3.6895, length = 1800;
    const double ceiling = 3000;

    std::vector<EditorRow> rows;
    rows.push_back(element("NC7", {{F::XL1, length / 1000}, {F::W10, 7.07506}, {F::W11, 23.0786}, {F::W12, railKgPerM},
                                   {F::XL2, railHeight}, {F::Richtung, 0}},
                           QStringLiteral("41/62/2,5")));
    for (const ColumnBracket& b : brackets) {
        // The drawing's y: the height on a floor, the ceiling less the depth below it.
        const double Y = k == 2 ? b.y : ceiling - b.y;
        rows.push_back(element("AK", {{F::Y, Y}, {F::Richtung, b.right ? 0.0 : 1.0}, {F::XL1, arm}, {F::XL2, 41},
                                      {F::W26, 8}},
                               QStringLiteral("AK 41-450")));
        if (b.F != 0)
            rows.push_back(element("KF", {{F::Y, Y}, {F::Richtung, 0}, {F::Kraft1, b.F}, {F::W15, 9999},
                                          {F::W16, b.right ? 0.0 : 1.0}, {F::W17, b.x - face}, {F::W19, b.F},
                                          {F::W20, Y}}));
    }
    LoadModelInput in = wall(rows, k);
    in.ceilingText = FloatToStr(ceiling);
    in.railHeightText = FormatFloat(QStringLiteral("0"), railHeight);
    in.cantilevers8 = {{QStringLiteral("310002"), QStringLiteral("AK 41-450"), 8.17716, 3.71516, 1.84, arm}};
    const LoadModelResult r = build_load_model(in);

    // Measured along the member from its fixing, the couples turn one way
    // on a floor and the other way below a ceiling.
    const double sense = k == 2 ? 1 : -1;
    for (double s : sections) {
        double model = 0;
        for (const ColumnBracket& b : brackets) {
            if (b.y <= s)
                continue;
            model += b.F * (b.x - axis);
            const double centre = b.right ? face + railHeight + arm / 2 : face - arm / 2;
            model += bracketG * (centre - axis);
        }
        double fromRows = 0;   // the rows' moment about the section, kN*mm
        for (const KraftRow& row : r.kraft)
            if (val(row.X1) > s)
                fromRows += val(row.Kraft) * (val(row.X1) - s);
        QVERIFY2(qAbs(fromRows - sense * model) < 1e-9,
                 qPrintable(QStringLiteral("at %1 mm: %2 N*m, by hand %3 N*m").arg(s).arg(fromRows).arg(sense * model)));
    }
    double carried = railKgPerM * 9.81 * length / 1e6;
    for (const ColumnBracket& b : brackets)
        carried += b.F + bracketG;
    // The sum is kept with three decimals after every step.
    QVERIFY2(qAbs(qAbs(StrToFloat(r.weightSum)) - carried) < 0.0005 * (1 + 2 * brackets.size()),
             qPrintable(QStringLiteral("weight sum %1, by hand %2 kN").arg(r.weightSum).arg(carried)));
    QVERIFY(k == 2 ? StrToFloat(r.weightSum) > 0 : StrToFloat(r.weightSum) < 0);
}

// A duct of 20 kg/m on supports 1500 mm apart puts half its carried
// weight, 20 * 1.5 / 1000 * 9.81 / 2 = 0.14715 kN, at each edge of the
// traverse it rests on (duct 300 mm wide at x 1000).
void TestLoadModel::ductLoadPoints_data()
{
    QTest::addColumn<double>("traverse");   // W11, mm
    QTest::addColumn<double>("placement");  // W05
    QTest::addColumn<double>("shift");      // XL3, mm
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::newRow("traverse as wide as the duct") << 300.0 << 0.0 << 0.0 << 1000.0 << 1300.0;
    QTest::newRow("3 mm longer: first overhang truncated") << 303.0 << 0.0 << 0.0 << 999.0 << 1301.5;
    QTest::newRow("shorter traverse: no overhang") << 200.0 << 0.0 << 0.0 << 1000.0 << 1300.0;
    QTest::newRow("negative placement shifts both inwards") << 400.0 << -1.0 << 20.0 << 970.0 << 1280.0;
}

void TestLoadModel::ductLoadPoints()
{
    QFETCH(double, traverse);
    QFETCH(double, placement);
    QFETCH(double, shift);
    QFETCH(double, x1);
    QFETCH(double, x2);
    const double Gh = 20 * 1.5 / 1000 * 9.81 / 2;
    const LoadModelResult r = build_load_model(wall({element(
        "LKA", {{F::X, 1000}, {F::Richtung, 0}, {F::W01, 20}, {F::W08, 1500}, {F::XL1, 300}, {F::W11, traverse},
                {F::W05, placement}, {F::XL3, shift}})}));
    QVERIFY(load_at(r, x1) && load_at(r, x2));
    double total = 0;   // beside the two points only zero rows of the beam analysis
    for (const KraftRow& row : r.kraft)
        total += val(row.Kraft);
    QVERIFY(qAbs(total - 2 * Gh) < 1e-12);
    QVERIFY(qAbs(val(load_at(r, x1)->Kraft) - Gh) < 1e-12);
    QVERIFY(qAbs(val(load_at(r, x2)->Kraft) - Gh) < 1e-12);
    QVERIFY(r.qk.empty());

    // Lying along the member, 500 mm long: two distributed loads of a fifth
    // of its length at its ends, each carrying the half weight.
    const LoadModelResult along = build_load_model(wall({element(
        "LKA", {{F::X, 1000}, {F::Richtung, 1}, {F::W01, 20}, {F::W08, 1500}, {F::XL1, 500}, {F::W11, traverse}})}));
    QCOMPARE(int(along.qk.size()), 2);
    QCOMPARE(val(along.qk[0].X1), 1000.0);
    QCOMPARE(val(along.qk[1].X1), 1400.0);
    for (const QKRow& q : along.qk) {
        QCOMPARE(val(q.BE), 100.0);
        QVERIFY(qAbs(val(q.Querkraft) - Gh / 0.1) < 1e-12);
    }
    QVERIFY(along.kraft.empty() || load_at(along, 1000) == nullptr || val(load_at(along, 1000)->Kraft) == 0);
}

// The traverse stress against fy,zul; the stress text must also stand
// after "0" in text order, so a negative stress never warns.
void TestLoadModel::traverseWarning_data()
{
    QTest::addColumn<bool>("stressGiven");
    QTest::addColumn<double>("stress");   // W12, N/mm^2
    QTest::addColumn<QString>("allowed"); // fy,zul as the workbench shows it
    QTest::addColumn<bool>("warned");
    QTest::newRow("above fy,zul") << true << 200.0 << "160" << true;
    QTest::newRow("below fy,zul") << true << 150.0 << "160" << false;
    QTest::newRow("equal to fy,zul") << true << 160.0 << "160" << false;
    QTest::newRow("no stress") << false << 0.0 << "160" << false;
    QTest::newRow("negative, above a negative limit") << true << -5.0 << "-10" << false;
    QTest::newRow("half, above zero") << true << 0.5 << "0" << true;
}

void TestLoadModel::traverseWarning()
{
    QFETCH(bool, stressGiven);
    QFETCH(double, stress);
    QFETCH(QString, allowed);
    QFETCH(bool, warned);
    EditorRow duct = element("LKA", {{F::X, 1000}, {F::Richtung, 0}, {F::W01, 20}, {F::W08, 1500}, {F::XL1, 300},
                                     {F::W11, 300}});
    if (stressGiven)
        duct.set(F::W12, stress);
    LoadModelInput in = wall({duct});
    in.allowedStressText = allowed;
    const LoadModelResult r = build_load_model(in);
    const QString text = LoadModelTexts().traverse + QLatin1Char(' ') + LoadModelTexts().doesNotHold;
    QCOMPARE(r.warnings, warned ? QStringList{text} : QStringList{});
    QCOMPARE(r.showWarningsPage, warned);
}

// Moments become moment rows at their position; a force with a lever of 0
// writes none. Both add their force to the weight sum in the general format.
void TestLoadModel::momentRows()
{
    const LoadModelResult r = build_load_model(wall({
        element("MO", {{F::X, 500}, {F::Kraft1, 1.5}, {F::Kraft2, 0.1}, {F::Richtung, 0}}),
        element("MO", {{F::X, 500}, {F::Kraft1, 0.7}, {F::Richtung, 0}}),
        element("MOK", {{F::X, 800}, {F::Kraft1, 9}, {F::Kraft2, 0.25}, {F::XL1, 0}, {F::Richtung, 0}}),
        element("MOK", {{F::X, 900}, {F::Kraft1, 0.4}, {F::XL1, 200}, {F::Richtung, 1}}),
    }));
    QVERIFY(load_at(r, 500));
    QVERIFY(qAbs(val(load_at(r, 500)->Moment) - 2.2) < 1e-12);
    QCOMPARE(val(load_at(r, 500)->Richtung), 0.0);
    for (const KraftRow& row : r.kraft)
        QVERIFY(val(row.Moment) != 9);
    QVERIFY(load_at(r, 900));
    QCOMPARE(val(load_at(r, 900)->Moment), 0.4);
    QCOMPARE(val(load_at(r, 900)->Richtung), 1.0);
    QCOMPARE(r.weightSum, FloatToStr(0.35));
}

// A cantilever bracket in its member orientation spans the beam analysis
// and is fixed at its position. The catalogue bracket weighs 1.0 kg on
// 500 mm (2.0 kg/m): 2.0 * 9.81e-6 * 500 = 0.00981 kN; a beam bracket of
// 10 kg weighs 0.0981 kN, a frame-system bracket of 5 kg 0.04905 kN, which
// a ceiling takes off and a floor adds to the weight sum.
void TestLoadModel::cantileverAsMember_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("dir");
    QTest::addColumn<QString>("key");   // Text02
    QTest::addColumn<bool>("member");
    QTest::addColumn<double>("GK");     // kN
    QTest::addColumn<double>("sum");    // the weight sum's change, kN
    QTest::newRow("catalogue bracket on a wall") << 0 << 0.0 << "" << true << 0.00981 << 0.0;
    QTest::newRow("wall, turned: no member") << 0 << 1.0 << "" << false << 0.0 << 0.0;
    QTest::newRow("ceiling, wall orientation: no member") << 1 << 0.0 << "" << false << 0.0 << 0.0;
    QTest::newRow("beam bracket under a ceiling") << 1 << 2.0 << "TKO10" << true << 0.0981 << -0.0981;
    QTest::newRow("frame-system bracket on a floor") << 2 << 3.0 << "TXAK" << true << 0.04905 << 0.04905;
}

void TestLoadModel::cantileverAsMember()
{
    QFETCH(int, k);
    QFETCH(double, dir);
    QFETCH(QString, key);
    QFETCH(bool, member);
    QFETCH(double, GK);
    QFETCH(double, sum);
    EditorRow e = element("AK", {{F::X, 0}, {F::XL1, 500}, {F::Richtung, dir}, {F::W19, 10}, {F::W08, 5},
                                 {F::W04, 20}, {F::W05, 80}, {F::Kraft1, 3}},
                          QStringLiteral("AK 41-500"));
    e.Text02 = key;
    LoadModelInput in = wall({e}, k);
    in.cantilevers = {{QString(), QStringLiteral("AK 41-500"), 30, 6, 1.0, 500}};
    in.memberLength = 77;
    const LoadModelResult r = build_load_model(in);
    const AbschnRow* fixed = nullptr;
    for (const AbschnRow& row : r.abschn)
        if (row.LK == QLatin1String("AK"))
            fixed = &row;
    QCOMPARE(fixed != nullptr, member);
    if (!member) {
        QCOMPARE(r.memberLength, 77.0);
        QVERIFY(!r.GK);
        return;
    }
    QCOMPARE(val(fixed->X1), 0.0);
    QCOMPARE(r.memberLength, 500.0);
    QCOMPARE(r.memberStart, 0.0);
    QCOMPARE(r.memberEnd, 500.0);
    QVERIFY(r.ax1 && r.ax2);
    QCOMPARE(StrToFloat(*r.ax2), 500.0);
    QVERIFY(r.GK);
    QVERIFY(qAbs(StrToFloat(*r.GK) - GK) < 1e-12);
    QCOMPARE(r.weightSum, k == 0 ? QStringLiteral("0") : FormatFloat(QStringLiteral("0.000"), sum));
}

void TestLoadModel::strut_and_free_support()
{
    const LoadModelResult r = build_load_model(wall({
        element("ST", {{F::X, 100}, {F::Kraft1, 10}, {F::XL2, 300}}, carriers().struts[0]),
        element("FDS", {{F::X, 600}, {F::W03, 120}, {F::Kraft1, 10}}),
        element("FDS", {{F::X, 900}, {F::W03, 30}, {F::Kraft1, 10}}),
    }));
    QCOMPARE(QString::number(val(support_at(r, 100)->X2), 'f', 7), QStringLiteral("7.0710856"));
    // The free support decomposes its force by its angle, whatever the quadrant.
    for (double x : {600.0, 900.0}) {
        const AbschnRow* s = support_at(r, x);
        const bool steep = x == 600.0;
        QVERIFY(qAbs(val(s->Fxzul) - (steep ? 5.0 : 8.660254)) < 1e-6);
        QVERIFY(qAbs(val(s->X2) - (steep ? 8.660254 : 5.0)) < 1e-6);
    }
    QCOMPARE(val(support_at(r, 600)->Winkel), 120.0);
}

void TestLoadModel::universal_joint()
{
    auto joint = [](double thread) {
        return element("UG", {{F::X, 700}, {F::W03, 100}, {F::XL1, 200}, {F::Kraft1, 10}, {F::W08, thread}},
                       QStringLiteral("UG M10"));
    };
    LoadModelResult r = build_load_model(wall({joint(3)}));
    const AbschnRow* s = support_at(r, 700);
    QVERIFY(qAbs(val(s->Y2) - 1.0471976) < 5e-8);
    QVERIFY(qAbs(val(s->X2) - 8.660254) < 5e-7);
    QVERIFY(qAbs(val(s->Fxzul) - 5.0) < 5e-7);
    QCOMPARE(s->MXX, QStringLiteral("G1/2"));
    r = build_load_model(wall({joint(7)}, 1));
    s = support_at(r, 100);
    QVERIFY(s);
    QVERIFY(qAbs(val(s->Y2) - 5.2359874) < 5e-8);
    QVERIFY(qAbs(val(s->X2) - 8.660256) < 5e-7);
    QVERIFY(qAbs(val(s->Fxzul) - 4.999997) < 5e-7);
    QCOMPARE(s->MXX, QString());
}

void TestLoadModel::universal_joint_beyond_its_length()
{
    const LoadModelResult r = build_load_model(
        wall({element("UG", {{F::X, 700}, {F::W03, 300}, {F::XL1, 200}, {F::Kraft1, 10}}, QStringLiteral("UG M10"))}));
    const AbschnRow* s = support_at(r, 700);
    QVERIFY(s);
    QVERIFY(!s->Y2 && !s->X2 && !s->Fxzul);
    QCOMPARE(r.warnings, QStringList{QStringLiteral("Universalgelenk UG M10: nicht möglich")});
}

void TestLoadModel::support_element_span()
{
    auto smd = [](double dir, double w04) {
        return element("SMD", {{F::X, 1000}, {F::Richtung, dir}, {F::XL1, 500}, {F::W04, w04}, {F::W01, 1},
                               {F::W02, 2}, {F::W03, 2}, {F::Kraft1, 4}},
                       carriers().supportElements[0]);
    };
    LoadModelResult r = build_load_model(wall({smd(3, 80)}));
    QVERIFY(support_at(r, 1080));
    QCOMPARE(val(support_at(r, 1080)->L1), 80.0);
    QCOMPARE(r.memberStart, 1000.0);
    QCOMPARE(r.memberEnd, 1500.0);
    QVERIFY(qAbs(StrToFloat(*r.GK) - 0.03481) < 1e-12);
    r = build_load_model(wall({smd(0, -5)}));
    QCOMPARE(val(support_at(r, 1000)->L1), 60.0);
    r = build_load_model(wall({smd(3, 80)}, 1));
    QVERIFY(support_at(r, 80));
    QCOMPARE(r.memberEnd, 500.0);
    QCOMPARE(r.weightSum, QStringLiteral("-0,035"));
}

void TestLoadModel::bearings()
{
    LoadModelInput in = wall({element("LL", {{F::Y, 1200.7}})}, 1);
    in.ceilingText = QStringLiteral("3000");
    LoadModelResult r = build_load_model(in);
    QVERIFY(support_at(r, 1800));
    QCOMPARE(support_at(r, 1800)->Bauteil, QStringLiteral("Loslager"));
    in = wall({element("FL", {{F::Y, 450.9}})}, 2);
    r = build_load_model(in);
    QVERIFY(support_at(r, 450));
    QCOMPARE(support_at(r, 450)->Bauteil, QStringLiteral("Festlager"));
    in = wall({element("FF", {{F::Y, 0}}), element("FF", {{F::Y, 250}}), element("FF", {{F::Y, -10}})}, 1);
    in.ceilingText = QStringLiteral("3000");
    r = build_load_model(in);
    QCOMPARE(val(support_at(r, 3000)->Richtung), 1.0);
    QCOMPARE(val(support_at(r, 2750)->Richtung), 0.0);
    QVERIFY(!support_at(r, 3010)->Richtung);
    // A ceiling level that is no whole number stops the stage.
    in.ceilingText = QStringLiteral("3000,5");
    QVERIFY_THROWS_EXCEPTION(EConvertError, build_load_model(in));
}

void TestLoadModel::force_rows()
{
    LoadModelResult r = build_load_model(wall({element("KF", {{F::X, 500}, {F::Kraft1, 1.5}, {F::Richtung, 0}}),
                                               element("KF", {{F::X, 500}, {F::Kraft1, 2.0}, {F::Richtung, 1}})}));
    QCOMPARE(val(load_at(r, 500)->Kraft), 3.5);
    QCOMPARE(val(load_at(r, 500)->Richtung), 1.0);
    QCOMPARE(load_at(r, 500)->Bezeichnung, QStringLiteral("Kraft"));
    QVERIFY(load_at(r, 0));  // the seed row of a wall construction

    LoadModelInput in = wall({element("KF", {{F::Y, 1000}, {F::Kraft1, 1.2}, {F::Richtung, 2}}),
                              element("KF", {{F::Y, 1000}, {F::Kraft1, 1.2}, {F::Richtung, 2}}),
                              element("KF", {{F::Y, 700}, {F::Kraft1, 2}, {F::Richtung, 0}})},
                             1);
    in.ceilingText = QStringLiteral("3000");
    r = build_load_model(in);
    QCOMPARE(val(load_at(r, 2000)->Kraft), 2.4);
    QCOMPARE(val(load_at(r, 2000)->Richtung), 2.0);
    QVERIFY(!load_at(r, 2300));  // along the axis: the weight sum only
    QCOMPARE(r.weightSum, QStringLiteral("-2,000"));
    in.k = 2;
    QVERIFY(load_at(build_load_model(in), 1000));
}

void TestLoadModel::pipe_moment()
{
    auto pipe = [](double dir) {
        return element("RR", {{F::Y, 1000}, {F::Kraft1, 0.5}, {F::W07, 100}, {F::Richtung, dir}});
    };
    LoadModelInput in = wall({pipe(2)}, 1);
    in.ceilingText = QStringLiteral("3000");
    LoadModelResult r = build_load_model(in);
    QCOMPARE(val(load_at(r, 2000)->Moment), 50.0);
    QCOMPARE(r.weightSum, QStringLiteral("-0,500"));
    in.elements = {pipe(3)};
    QCOMPARE(val(load_at(build_load_model(in), 2000)->Moment), -50.0);
    in.k = 2;
    r = build_load_model(in);
    QCOMPARE(val(load_at(r, 1000)->Moment), 50.0);
    QCOMPARE(r.weightSum, QStringLiteral("0,500"));
}

void TestLoadModel::zero_rows_and_end_load()
{
    // Loads only in the first span: the empty span gets a zero row in its middle.
    LoadModelResult r = build_load_model(wall({bearing("LL", 0), bearing("FL", 500), bearing("LL", 1000),
                                               element("KF", {{F::X, 250}, {F::Kraft1, 1}, {F::Richtung, 0}})}));
    QVERIFY(load_at(r, 750));
    QCOMPARE(val(load_at(r, 750)->Kraft), 0.0);
    // The seed row standing on the first of three supports moves off it.
    QVERIFY(load_at(r, 0.0001));
    QVERIFY(!load_at(r, 0));
    // With two supports it stays.
    r = build_load_model(wall({bearing("LL", 0), bearing("LL", 1000)}));
    QVERIFY(load_at(r, 0));
    QVERIFY(load_at(r, 500));
}

void TestLoadModel::overhang_rows()
{
    LoadModelInput in = wall({element("MS", {{F::XL1, 1.2}}, QStringLiteral("41/41/2,5")), bearing("FL", 0, 100),
                              bearing("LL", 0, 1000),
                              element("KF", {{F::Y, 500}, {F::Kraft1, 1}, {F::Richtung, 2}})},
                             2);
    const LoadModelResult r = build_load_model(in);
    QCOMPARE(load_positions(r), (QList<double>{50, 100.00005, 500, 1000.00005, 1100}));
    QCOMPARE(val(load_at(r, 500)->Kraft), 1.0);
}

void TestLoadModel::coincident_rows()
{
    std::vector<KraftRow> kraft(3);
    for (int i = 0; i < 3; ++i) {
        kraft[size_t(i)].X1 = 250.0;
        kraft[size_t(i)].Kraft = double(i + 1);
    }
    add_coincident_loads(kraft);
    QCOMPARE(int(kraft.size()), 1);
    QCOMPARE(val(kraft[0].Kraft), 6.0);

    std::vector<AbschnRow> abschn(3);
    abschn[0].X1 = 100.5;
    abschn[0].LK = QStringLiteral("LL");
    abschn[1].X1 = 500.0;
    abschn[1].LK = QStringLiteral("FL");
    abschn[2].X1 = 500.0;
    abschn[2].LK = QStringLiteral("FDS");
    abschn[2].Bauteil = QStringLiteral("FDS 1");
    abschn[2].Y = 1.0;
    abschn[2].Lamda = 250.0;
    merge_coincident_supports(abschn);
    QCOMPARE(int(abschn.size()), 2);
    QCOMPARE(abschn[1].LK, QStringLiteral("FL"));
    QCOMPARE(extract_field(abschn[1].Bauteil2, 0), QStringLiteral("FDS 1"));
    QCOMPARE(extract_field(abschn[1].Bauteil2, 10), QStringLiteral("250,0"));
    QCOMPARE(extract_field(abschn[1].Bauteil2, 14), QStringLiteral("1"));
    QCOMPARE(val(abschn[0].X1), 100.5);
}

void TestLoadModel::shear_merge()
{
    std::vector<KraftRow> kraft(2);
    kraft[0].X1 = 300.0;
    kraft[1].X1 = 500.0;
    std::vector<QKRow> qk(1);
    qk[0].X1 = 200.0;
    qk[0].BE = 300.0;
    qk[0].Querkraft = 2.0;
    std::vector<AbschnRow> abschn(1);
    abschn[0].X1 = 400.0;
    merge_shear_forces(kraft, qk, abschn);
    QCOMPARE(positions(kraft), (QList<double>{200, 300, 400.00005, 500}));
    QCOMPARE(val(kraft[0].Querkraft), 2.0);
    QCOMPARE(val(kraft[0].BE), 100.0);
    QCOMPARE(val(kraft[1].Querkraft), 2.0);
    QVERIFY(qAbs(val(kraft[1].BE) - 100.00005) < 1e-9);
    QCOMPARE(val(kraft[2].Querkraft), 2.0);
    QCOMPARE(val(kraft[2].Kraft), 0.0);
    QCOMPARE(val(kraft[3].Querkraft), 0.0);
    // A second merge gives the same intensities.
    merge_shear_forces(kraft, qk, {});
    QCOMPARE(val(kraft[1].Querkraft), 2.0);
    QCOMPARE(val(kraft[3].Querkraft), 0.0);
}

void TestLoadModel::frame_profile_fixed_end()
{
    auto profile = [](const QString& b) {
        return element("STF", {{F::X, 0}, {F::XL1, 1}, {F::W01, 2}, {F::W10, 5}, {F::W11, 20}, {F::W12, 8}}, b);
    };
    LoadModelResult r = build_load_model(wall({profile(QStringLiteral("HEA 100"))}));
    QVERIFY(support_at(r, 0));
    QCOMPARE(support_at(r, 0)->LK, QStringLiteral("STF2"));
    QCOMPARE(r.railText, QStringLiteral(" V4A"));
    r = build_load_model(wall({profile(carriers().frameBeamProfiles[0])}));
    QVERIFY(r.abschn.empty());
    QCOMPARE(*r.yieldStrength, QStringLiteral("355"));
    QCOMPARE(r.railText, QStringLiteral(" "));
}

// Which loads the member carries. A rail of 2 m from x = 0 on bearings at
// 100 and 1900 mm: the model places a force, a pipe and a moment at their
// x (their height does not enter a horizontal member), a distributed load
// from its x over its length, a duct across the rail at its two load
// points and one along it over its length. A support element at 1000 mm
// holding a member of 500 mm carries it right of its fixing (1080 mm)
// only. A ceiling rail takes the loads across it at their depth below the
// ceiling (3000 mm), those along it in its weight sum.
void TestLoadModel::loadsOnMember_data()
{
    QTest::addColumn<int>("setup");   // 0 rail on bearings, 1 support element, 2 ceiling rail
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("length");   // XL1: mm, or the duct's width
    QTest::addColumn<double>("direction");
    QTest::addColumn<int>("reach");   // LoadReach
    const int acts = int(LoadReach::Acts), partly = int(LoadReach::Partly), nothing = int(LoadReach::Nothing);
    QTest::newRow("force on the rail") << 0 << "KF" << 1000.0 << 2000.0 << 0.0 << 0.0 << acts;
    QTest::newRow("force at the rail's end") << 0 << "KF" << 2000.0 << 2000.0 << 0.0 << 0.0 << acts;
    QTest::newRow("force at the rail's start") << 0 << "KF" << 0.0 << 2000.0 << 0.0 << 0.0 << acts;
    QTest::newRow("force just past the end") << 0 << "KF" << 2001.0 << 2000.0 << 0.0 << 0.0 << nothing;
    QTest::newRow("force on the floor under the rail") << 0 << "KF" << 1000.0 << 0.0 << 0.0 << 0.0 << acts;
    QTest::newRow("force on the floor beside the rail") << 0 << "KF" << 2500.0 << 0.0 << 0.0 << 0.0 << nothing;
    QTest::newRow("pipe on the rail") << 0 << "RR" << 400.0 << 2000.0 << 88.9 << 0.0 << acts;
    QTest::newRow("pipe off every member") << 0 << "RR" << 2600.0 << 2000.0 << 88.9 << 0.0 << nothing;
    QTest::newRow("moment past the start") << 0 << "MO" << -50.0 << 2000.0 << 0.0 << 0.0 << nothing;
    QTest::newRow("duct across the rail") << 0 << "LKA" << 800.0 << 2000.0 << 300.0 << 0.0 << acts;
    QTest::newRow("duct off every member") << 0 << "LKA" << 2300.0 << 2000.0 << 300.0 << 0.0 << nothing;
    QTest::newRow("duct along the rail, partly off") << 0 << "LKA" << 1900.0 << 2000.0 << 300.0 << 1.0 << partly;
    QTest::newRow("line load on the rail") << 0 << "QK" << 200.0 << 2000.0 << 1800.0 << 0.0 << acts;
    QTest::newRow("line load partly off") << 0 << "QK" << 1800.0 << 2000.0 << 500.0 << 0.0 << partly;
    QTest::newRow("line load off the rail") << 0 << "QK" << 2100.0 << 2000.0 << 500.0 << 0.0 << nothing;
    QTest::newRow("right of the fixing") << 1 << "KF" << 1200.0 << 2000.0 << 0.0 << 0.0 << acts;
    QTest::newRow("on the fixing") << 1 << "KF" << 1080.0 << 2000.0 << 0.0 << 0.0 << acts;
    QTest::newRow("left of the fixing, on the member") << 1 << "KF" << 1050.0 << 2000.0 << 0.0 << 0.0 << nothing;
    QTest::newRow("across the ceiling rail") << 2 << "KF" << 500.0 << 1500.0 << 0.0 << 2.0 << acts;
    QTest::newRow("across, below the rail's end") << 2 << "KF" << 500.0 << 500.0 << 0.0 << 2.0 << nothing;
    QTest::newRow("along the ceiling rail, below its end") << 2 << "KF" << 500.0 << 500.0 << 0.0 << 0.0 << acts;
}

void TestLoadModel::loadsOnMember()
{
    QFETCH(int, setup);
    QFETCH(QString, kind);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, length);
    QFETCH(double, direction);
    QFETCH(int, reach);
    EditorRow load = element(qPrintable(kind), {{F::X, x}, {F::X1, x}, {F::Y, y}, {F::Y1, y}, {F::Kraft1, 0.4},
                                                {F::XL1, length}, {F::Richtung, direction}, {F::W01, 20},
                                                {F::W08, 1500}, {F::W11, length}},
                             QStringLiteral("Last"));
    load.Text01 = QStringLiteral("A");
    LoadModelInput in;
    if (setup == 1) {
        in = wall({element("SMD", {{F::X, 1000}, {F::Richtung, 3}, {F::XL1, 500}, {F::W04, 80}, {F::W01, 1},
                                   {F::W02, 2}, {F::W03, 2}, {F::Kraft1, 4}},
                           carriers().supportElements[0]),
                   load});
    } else {
        const EditorRow rail = element("MS", {{F::XL1, 2.0}}, QStringLiteral("41/41/2,5"));
        in = setup == 0 ? wall({rail, bearing("FL", 100), bearing("LL", 1900), load})
                        : wall({rail, element("FF", {{F::X, 0}, {F::Y, 3000}}), load}, 1);
        in.ceilingText = QStringLiteral("3000");
    }
    const LoadModelResult r = build_load_model(in);
    QCOMPARE(r.memberFlag, 1);
    if (reach == int(LoadReach::Acts)) {
        QVERIFY2(r.loadsOffMember.empty(), qPrintable(QString::number(r.loadsOffMember.size())));
        return;
    }
    QCOMPARE(int(r.loadsOffMember.size()), 1);
    const LoadOffMember& off = r.loadsOffMember.front();
    QCOMPARE(int(off.reach), reach);
    // Named by the element it came from, at its place in the list.
    QCOMPARE(off.load.element, int(in.elements.size()) - 1);
    QCOMPARE(off.designation, QStringLiteral("Last"));
    QCOMPARE(off.label, QStringLiteral("A"));
    QCOMPARE(off.x, x);
    QCOMPARE(off.y, y);
}

// A load past a member's end, in each construction kind the load model
// takes: it is named as acting on nothing or in part, and what lies past
// the end reaches no row the beam analysis is given, so the member never
// runs on beyond its own end. Wall to wall: a rail of 2 m from x = 0 on
// bearings at 100 and 1900 mm. Wall bracket: an AK 41-500 on the wall is
// the member, 0 to 500 mm. Floor and ceiling column: a rail 41/62 of 1,8 m
// standing on the floor or hung from a ceiling at 3000 mm, with an AK
// 41-450 (arm 450 mm from the column's face at x = 1000, width 62) on its
// right at a height of 1200 mm; a force of 0,3 kN rests on the bracket's
// top at x (its lever from the face is x - 1062). Angle bracket: a WK
// 300/200 standing alone at the left wall (x 0, screw points at 75 and
// 225 mm), its arm the member up to 300 mm. Floor column with an angle
// bracket: the same column with a WK 300/200 on its right at 1200 mm, its
// arm reaching to x 1362.
void TestLoadModel::loadsPastTheEnd_data()
{
    // 0 wall to wall, 1 wall bracket, 2 floor column, 3 ceiling column, 4 floor column on a frame-system slide
    // shoe, 5 angle bracket alone, 6 floor column with an angle bracket
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lk");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("length");  // XL1 of a line load, width of a duct
    QTest::addColumn<int>("reach");
    QTest::addColumn<double>("carriedFrom");   // the part the member still carries (a line load), mm
    QTest::addColumn<double>("carriedTo");
    const int acts = int(LoadReach::Acts), partly = int(LoadReach::Partly), nothing = int(LoadReach::Nothing);
    QTest::newRow("wall to wall: force past the end") << 0 << "KF" << 2300.0 << 0.0 << nothing << 0.0 << 0.0;
    QTest::newRow("wall to wall: duct across, half past the end") << 0 << "LKA" << 1800.0 << 600.0 << partly << 0.0 << 0.0;
    QTest::newRow("wall to wall: line load over the end") << 0 << "QK" << 1800.0 << 500.0 << partly << 1800.0 << 2000.0;
    QTest::newRow("wall to wall: line load wholly past") << 0 << "QK" << 2100.0 << 500.0 << nothing << 0.0 << 0.0;
    QTest::newRow("wall bracket: force at its tip") << 1 << "KF" << 500.0 << 0.0 << acts << 0.0 << 0.0;
    QTest::newRow("wall bracket: force past its tip") << 1 << "KF" << 700.0 << 0.0 << nothing << 0.0 << 0.0;
    QTest::newRow("wall bracket: line load over its tip") << 1 << "QK" << 300.0 << 400.0 << partly << 300.0 << 500.0;
    QTest::newRow("wall bracket: pipe past its arm") << 1 << "RR" << 700.0 << 0.0 << nothing << 0.0 << 0.0;
    QTest::newRow("angle bracket: pipe on its arm") << 5 << "RR" << 250.0 << 0.0 << acts << 0.0 << 0.0;
    QTest::newRow("angle bracket: force at its arm's end") << 5 << "KF" << 300.0 << 0.0 << acts << 0.0 << 0.0;
    QTest::newRow("angle bracket: pipe past its arm") << 5 << "RR" << 450.0 << 0.0 << nothing << 0.0 << 0.0;
    QTest::newRow("floor column, angle bracket: force on the arm") << 6 << "KF" << 1350.0 << 0.0 << acts << 0.0 << 0.0;
    QTest::newRow("floor column, angle bracket: force past the arm") << 6 << "KF" << 1400.0 << 0.0 << nothing << 0.0 << 0.0;
    QTest::newRow("floor column: force on the arm") << 2 << "KF" << 1250.0 << 0.0 << acts << 0.0 << 0.0;
    QTest::newRow("floor column: force at the arm's end") << 2 << "KF" << 1512.0 << 0.0 << acts << 0.0 << 0.0;
    QTest::newRow("floor column: force past the arm") << 2 << "KF" << 1700.0 << 0.0 << nothing << 0.0 << 0.0;
    QTest::newRow("floor column: pipe past the arm") << 2 << "RR" << 1513.0 << 0.0 << nothing << 0.0 << 0.0;
    QTest::newRow("ceiling column: force on the arm") << 3 << "KF" << 1400.0 << 0.0 << acts << 0.0 << 0.0;
    QTest::newRow("ceiling column: force past the arm") << 3 << "KF" << 1700.0 << 0.0 << nothing << 0.0 << 0.0;
    QTest::newRow("frame slide shoe: force at the arm's end") << 4 << "KF" << 1512.0 << 0.0 << acts << 0.0 << 0.0;
    QTest::newRow("frame slide shoe: pipe past the arm") << 4 << "RR" << 1600.0 << 0.0 << nothing << 0.0 << 0.0;
}

void TestLoadModel::loadsPastTheEnd()
{
    QFETCH(int, kind);
    QFETCH(QString, lk);
    QFETCH(double, x);
    QFETCH(double, length);
    QFETCH(int, reach);
    QFETCH(double, carriedFrom);
    QFETCH(double, carriedTo);
    const double force = 0.3, face = 1000, width = 62, arm = 450, bracketY = 1200, ceiling = 3000;
    LoadModelInput in;
    double memberEnd = 0;
    if (kind == 5) {
        in = wall({element("WK", {{F::X, 0}, {F::X1, 0}, {F::Y, 2000}, {F::Y1, 2000}, {F::Richtung, 0}, {F::XL1, 75},
                                  {F::XL2, 225}, {F::Kraft1, 9}, {F::Kraft2, 7.2}, {F::W05, 4.5}, {F::W06, 3.6}},
                          QStringLiteral("WK 300/200")),
                   element(qPrintable(lk), {{F::X, x}, {F::X1, x}, {F::Y, 2000}, {F::Y1, 2000}, {F::Kraft1, force},
                                            {F::Richtung, 0}},
                           QStringLiteral("Last"))});
        in.mainRail = QStringLiteral("WK 300/200");
        // The last run's member, a rail of 600 mm, still in the solver's
        // state: it put a load row at 437,5 mm and ran the arm on to it.
        in.memberStart = 0;
        in.memberEnd = 600;
        memberEnd = 300;
    } else if (kind <= 1) {
        EditorRow load = element(qPrintable(lk), {{F::X, x}, {F::X1, x}, {F::Y, 2000}, {F::Y1, 2000},
                                                  {F::Kraft1, force}, {F::XL1, length}, {F::Richtung, 0},
                                                  {F::W01, 20}, {F::W08, 1500}, {F::W11, length}},
                                 QStringLiteral("Last"));
        if (kind == 0) {
            in = wall({element("MS", {{F::XL1, 2.0}}, QStringLiteral("41/41/2,5")), bearing("FL", 100),
                       bearing("LL", 1900), load});
            memberEnd = 2000;
        } else {
            in = wall({element("AK", {{F::X, 0}, {F::XL1, 500}, {F::Richtung, 0}}, QStringLiteral("AK 41-500")), load});
            in.cantilevers = {{QString(), QStringLiteral("AK 41-500"), 30, 6, 1.0, 500}};
            memberEnd = 500;
        }
    } else {
        const int k = kind == 3 ? 1 : 2;
        const bool frame = kind == 4, angle = kind == 6;
        const QString bracket = frame ? QStringLiteral("TXSA-41 80-450")
                                      : angle ? QStringLiteral("WK 300/200") : QStringLiteral("AK 41-450");
        const double Y = k == 2 ? bracketY : ceiling - bracketY;
        // A load on an angle bracket rests at its height and is stored with
        // its size code and no connection height, as the force window does.
        const double top = angle ? Y : Y + 41;
        EditorRow load = element(qPrintable(lk), {{F::X, x}, {F::X1, x}, {F::Y, top}, {F::Y1, top}, {F::Richtung, 0},
                                                  {F::Kraft1, force}, {F::W15, angle ? 320 : 9999}, {F::W16, 0},
                                                  {F::W17, x - face}, {F::W18, top}, {F::W19, force},
                                                  {F::W20, angle ? 0 : Y + 20.5}},
                                 QStringLiteral("Last"));
        load.Text02 = bracket;
        EditorRow arm_row = frame ? element("TXWBD", {{F::X, face}, {F::X1, face}, {F::Y, Y}, {F::Y1, Y}, {F::Richtung, 0},
                                                      {F::XL3, arm}, {F::XL2, 41}},
                                            bracket)
                            : angle ? element("WK", {{F::X, Y}, {F::X1, face + width}, {F::Y, Y}, {F::Y1, Y}, {F::Richtung, 0},
                                                     {F::XL1, Y + 75}, {F::XL2, Y + 225}, {F::Kraft1, 9}, {F::Kraft2, 7.2},
                                                     {F::W19, 2.32}},
                                              bracket)
                                    : element("AK", {{F::X, face}, {F::X1, face}, {F::Y, Y}, {F::Y1, Y}, {F::Richtung, 0},
                                                     {F::XL1, arm}, {F::XL2, 41}, {F::W26, 8}},
                                              bracket);
        if (frame)
            arm_row.Text02 = QStringLiteral("TXSA-41");
        in = wall({element("NC7", {{F::XL1, 1.8}, {F::W10, 7.07506}, {F::W11, 23.0786}, {F::W12, 3.6895},
                                   {F::XL2, width}, {F::Richtung, 0}},
                           QStringLiteral("41/62/2,5")),
                   arm_row, load},
                  k);
        in.ceilingText = FloatToStr(ceiling);
        in.railHeightText = FormatFloat(QStringLiteral("0"), width);
        in.cantilevers8 = {{QStringLiteral("310002"), QStringLiteral("AK 41-450"), 8.17716, 3.71516, 1.84, arm}};
        memberEnd = 1800;
    }
    const LoadModelResult r = build_load_model(in);
    // The angle bracket alone is no member the load model finds: the
    // bracket stage makes its arm the member, and the loads are judged on it.
    QCOMPARE(r.memberFlag, kind == 5 ? 100 : 1);
    if (kind != 5)
        QCOMPARE(r.memberEnd, memberEnd);
    if (reach == int(LoadReach::Acts)) {
        QVERIFY2(r.loadsOffMember.empty(), qPrintable(QString::number(r.loadsOffMember.size())));
    } else {
        QCOMPARE(int(r.loadsOffMember.size()), 1);
        QCOMPARE(int(r.loadsOffMember.front().reach), reach);
        QCOMPARE(r.loadsOffMember.front().designation, QStringLiteral("Last"));
        QCOMPARE(r.loadsOffMember.front().x, x);
    }
    // Nothing the beam analysis is given lies past the member's ends.
    for (const KraftRow& row : r.kraft)
        QVERIFY2(val(row.X1) >= -0.5 && val(row.X1) <= memberEnd + 0.5,
                 qPrintable(QStringLiteral("a load row at %1 mm on a member of %2 mm").arg(val(row.X1)).arg(memberEnd)));
    // A line load keeps the part on the member at its intensity: the
    // intensities after the merge integrate to q times that part.
    if (lk == QLatin1String("QK")) {
        double carried = 0;
        for (std::size_t i = 0; i < r.kraft.size(); ++i) {
            const KraftRow& row = r.kraft[i];
            if (val(row.Querkraft) != 0)
                carried += val(row.Querkraft) * val(row.BE) / 1000;
        }
        QVERIFY2(qAbs(carried - force * (carriedTo - carriedFrom) / 1000) < 1e-6,
                 qPrintable(QStringLiteral("%1 kN carried, by hand %2 kN").arg(carried).arg(force * (carriedTo - carriedFrom) / 1000)));
    }
    if (kind == 2 || kind == 3) {
        // A force on the arm reaches the column as a couple and in its axial
        // load; one past the arm does neither.
        const double bracketG = 1.84 * 9.81 / 1000;
        const double expected = bracketG + (reach == int(LoadReach::Acts) ? force : 0.0)
                                + 3.6895 * 9.81 * 1800 / 1e6;
        QVERIFY2(qAbs(qAbs(StrToFloat(r.weightSum)) - expected) < 0.002,
                 qPrintable(QStringLiteral("weight sum %1 kN, by hand %2 kN").arg(r.weightSum).arg(expected)));
        QCOMPARE(r.loadLever.has_value(), reach == int(LoadReach::Acts));
    }
    if (kind == 6) {
        // On the angle bracket's arm the force adds to the column's axial
        // load; past it, nothing.
        LoadModelInput without = in;
        without.elements.pop_back();
        const double added = qAbs(StrToFloat(r.weightSum)) - qAbs(StrToFloat(build_load_model(without).weightSum));
        const double expected = reach == int(LoadReach::Acts) ? force : 0.0;
        QVERIFY2(qAbs(added - expected) < 0.001, qPrintable(QStringLiteral("the force added %1 kN, by hand %2 kN").arg(added).arg(expected)));
    }
}

PONTIX_TEST_MAIN(TestLoadModel)
#include "tst_loadmodel.moc"
