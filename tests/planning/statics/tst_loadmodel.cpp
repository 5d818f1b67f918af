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

PONTIX_TEST_MAIN(TestLoadModel)
#include "tst_loadmodel.moc"
