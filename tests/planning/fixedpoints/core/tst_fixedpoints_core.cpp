/*
 * Checks the pipe statics formulas, from allowable stress through bends, axial compensators and
 * pipe weights to the choice of a trestle package, against worked numbers. The tests share no
 * results: each builds an input from a small helper or a default struct, changes a field or two
 * and calls the calculation again. Rounded results are compared as formatted text with a decimal
 * comma, so init has to set the separators before a test runs. Table values and limits are
 * compared exactly, and longer formulas are written out again in the test and compared with a
 * relative tolerance. The last test sweeps a grid of trestles and checks rules instead of single
 * values.
 */
#include "testmain.h"

#include "AxialCompensator.h"
#include "BendCalc.h"
#include "PipeMaterial.h"
#include "CustomPipe.h"
#include "SysUtils.h"
#include "Trestle.h"

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(MetalButton)
Q_DECLARE_METATYPE(TemperatureMark)

namespace {

// Rounds through FormatFloat, so a comparison covers only the digits the pattern shows. Blanks in
// the pattern are kept in the result, which is why some expected strings end in four spaces.
QString f(const char* pattern, double v)
{
    return FormatFloat(QString::fromLatin1(pattern), v);
}

// The worked pipe of the bend modules: 60.3 × 2.9 steel, 10 → 80 °C.
BendInput worked_bend()
{
    // The 70 K between T_inst and T_op over L = 10 m gives 12.15e-6 · 10000 · 70 = 8.505 mm of
    // expansion, and 1.276 mm over LA = 1.5 m. The bend tests build on these two numbers, so a
    // change here shifts nearly all their expected values.
    BendInput in;
    in.D = 60.3, in.s = 2.9, in.L = 10, in.LA = 1.5;
    in.T_inst = 10, in.T_op = 80, in.w = 5, in.mu = 0.18;
    in.metal = MetalButton::Ferritic, in.series = 0;
    return in;
}

// The single clamp has exactly the pipe's diameter, so it is the one found as long as Da is left
// alone. Its dimensions are all 0, so K1 takes nothing off the saw length unless a test sets it.
TrestleInput trestle(double Da, double H, double FPtotal, int type, double sigma)
{
    TrestleInput in;
    in.clamps = {TrestleClamp{Da, QStringLiteral("640999"), 0, 0, 0, 0, 0, 0}};
    in.Da = Da, in.s = 3, in.H = H, in.FP = FPtotal, in.type = type, in.sigmaZul = sigma;
    return in;
}

}  // namespace

// QTest pairs a test with its table by name: the slot with the suffix _data runs first and fills
// the rows. Renaming one of the pair alone leaves QFETCH without its columns.
class TestFixedpointsCore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void allowable_stress_data();
    void allowable_stress();
    void material_data_by_button_and_series();
    void insulation();
    void l_bend_worked_example();
    void l_bend_vertical_leg();
    void l_bend_conditions();
    void u_bend_worked_example();
    void axial_pressure_thrust_and_spring();
    void axial_stress_and_friction();
    void special_pipe_weights();
    void trestle_worked_example();
    void trestle_clamp_and_span();
    void trestle_nearest_clamp_data();
    void trestle_nearest_clamp();
    void trestle_package_faults_mended_data();
    void trestle_package_faults_mended();
    void trestle_width_edges();
    void trestle_sweep_meets_every_requirement();
};

// QTest calls this before each test function and each data row. The format settings are global, so
// setting them here keeps one test's change from reaching the next.
void TestFixedpointsCore::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestFixedpointsCore::allowable_stress_data()
{
    QTest::addColumn<bool>("austenitic");
    QTest::addColumn<double>("T");
    QTest::addColumn<int>("sigma");
    QTest::newRow("F 20 capped") << false << 20.0 << 160;
    QTest::newRow("F 50") << false << 50.0 << 160;
    // Not on the line that holds from 250 °C upward: that line would give 167.8 at 80 °C and end
    // at the cap of 160. The lower range has its own, flatter slope.
    QTest::newRow("F 80") << false << 80.0 << 152;
    QTest::newRow("F 250") << false << 250.0 << 110;
    // From 250 °C the rows fall by 17 per 50 K, or 0.34 per K. At 251 °C that is 109.66, and the
    // expected 109 shows that the fraction is cut off, not rounded.
    QTest::newRow("F 251") << false << 251.0 << 109;
    // Whole numbers on paper stay whole.
    QTest::newRow("F 300") << false << 300.0 << 93;
    QTest::newRow("F 350") << false << 350.0 << 76;
    QTest::newRow("F 400") << false << 400.0 << 59;
    QTest::newRow("F 450") << false << 450.0 << 42;
    QTest::newRow("F 500") << false << 500.0 << 25;
    QTest::newRow("F 550") << false << 550.0 << 8;
    // The line goes on below zero and the negative value is handed back as it is. Callers must
    // deal with it: the L bend then leaves out its minimum leg, the axial compensator shows 0.
    QTest::newRow("F 600") << false << 600.0 << -9;
    QTest::newRow("A 20 capped") << true << 20.0 << 135;
    QTest::newRow("A 300") << true << 300.0 << 97;
    // One kelvin above a whole value already costs a full unit, because the fraction is cut off
    // here too.
    QTest::newRow("A 301") << true << 301.0 << 96;
}

void TestFixedpointsCore::allowable_stress()
{
    QFETCH(bool, austenitic);
    QFETCH(double, T);
    QFETCH(int, sigma);
    QCOMPARE(austenitic ? allowable_stress_austenitic(T) : allowable_stress_ferritic(T), sigma);
}

void TestFixedpointsCore::material_data_by_button_and_series()
{
    // The last two arguments are installation and operating temperature. The stress of 152 is the
    // ferritic value at 80 °C, so it follows the operating temperature.
    MaterialData m = material_data(MetalButton::Ferritic, 0, 10, 80);
    QCOMPARE(FloatToStr(m.alpha), QStringLiteral("12,15"));
    QCOMPARE(f("0", m.panelValue), QStringLiteral("152"));
    QCOMPARE(m.eText, QStringLiteral("205"));
    QVERIFY(m.isStress);
    QCOMPARE(m.operatingMark, TemperatureMark::Normal);
    // The limit itself still counts as normal: ferritic turns red above 300 °C, austenitic above
    // 500 °C.
    QCOMPARE(material_data(MetalButton::Ferritic, 0, 20, 300).operatingMark, TemperatureMark::Normal);
    QCOMPARE(material_data(MetalButton::Ferritic, 0, 20, 301).operatingMark, TemperatureMark::Red);
    QCOMPARE(material_data(MetalButton::Austenitic, 10, 20, 500).operatingMark, TemperatureMark::Normal);
    QCOMPARE(material_data(MetalButton::Austenitic, 10, 20, 501).operatingMark, TemperatureMark::Red);
    QCOMPARE(material_data(MetalButton::Austenitic, 10, 20, 80).alpha, 17.0);

    m = material_data(MetalButton::Copper, 4, 20, 350);
    QCOMPARE(m.eText, QStringLiteral("120"));
    QCOMPARE(m.sigma, 35.0);
    QCOMPARE(m.operatingMark, TemperatureMark::Unchanged);   // a red mark of a steel job stays

    m = material_data(MetalButton::None, 8, 20, 80);   // PVC
    QVERIFY(!m.isStress);
    // The text keeps its trailing zero, which formatting the number E would not give by itself, so
    // text and number are checked apart.
    QCOMPARE(m.eText, QStringLiteral("3,0"));
    QCOMPARE(m.E, 3.0);
    QCOMPARE(f("0", m.panelValue), QStringLiteral("34"));
    QCOMPARE(m.sigma, 34.0);
    QCOMPARE(m.alphaK, 80e-6);
    QCOMPARE(material_data(MetalButton::None, 6, 20, 80).sigma, 26.0);
    QCOMPARE(material_data(MetalButton::None, 7, 20, 80).eText, QStringLiteral("1,2"));
}

void TestFixedpointsCore::insulation()
{
    InsulationInput in;
    in.insulated = true, in.unitIndex = 0, in.materialIndex = 2, in.jacketIndex = 0;
    // Only the leading number of the item text counts; what follows the percent sign is ignored. A
    // text without a number throws EConvertError, as checked below.
    in.thickness = percent_of_thickness_item(QStringLiteral("100 % EnEV"));
    QCOMPARE(in.thickness, 100.0);
    InsulationResult r = insulation_weight(114.3, in);
    QCOMPARE(r.t, 100.0);
    // The thickness lies on both sides of the pipe: 114.3 + 2 · 100 = 314.3.
    QCOMPARE(r.Da, 314.3);
    in.thickness = percent_of_thickness_item(QStringLiteral("50 %"));
    // Half of the outer diameter, 60.3 / 2. The 114.3 pipe above at 100 % gives 100 and not 114.3,
    // so the percentage is also held by an upper limit.
    QCOMPARE(insulation_weight(60.3, in).t, 30.15);
    QCOMPARE(percent_of_thickness_item(QStringLiteral("200 % EnEV")), 200.0);
    QVERIFY_THROWS_EXCEPTION(EConvertError, percent_of_thickness_item(QStringLiteral("abc %")));

    // mm with an empty thickness: only the jacket on the bare pipe.
    in.unitIndex = 1, in.thickness = 0;
    r = insulation_weight(60.3, in);
    QCOMPARE(r.Da, 60.3);
    // The jacket is a ring 1 mm thick that lies inside the given diameter, hence 58.3 = 60.3 − 2.
    QVERIFY(qFuzzyCompare(r.weight, (60.3 * 60.3 - 58.3 * 58.3) * 0.7854 * 0.00785));

    in.insulated = false;
    QCOMPARE(insulation_weight(60.3, in).weight, 0.0);
}

void TestFixedpointsCore::l_bend_worked_example()
{
    const LBendResult r = compute_l_bend(worked_bend());
    QVERIFY(!r.lengthConditionFailed);
    QCOMPARE(r.material.alphaK, 12.15e-6);
    QCOMPARE(f("0.0    ", r.dL), QStringLiteral("8,5    "));
    QCOMPARE(f("0.0    ", r.dLA), QStringLiteral("1,3    "));
    QVERIFY(r.laMinComputed && !r.laMinRed);
    QCOMPARE(f("0.00    ", r.laMin), QStringLiteral("1,02    "));
    QVERIFY(std::fabs(r.I - 215924.4) < 0.1);
    // 3·E·I·ΔL/LA³ with E = 205 kN/mm²: 3 · 205 · 215924 · 8.505 / 1500³ = 0.3346 kN. The
    // expansion of one leg bends the other, so the length under the fraction is that of the other
    // leg.
    QVERIFY(std::fabs(r.B1 - 0.3346) < 5e-5);
    // 3·E·I·ΔLA/L³ is 0.000169 kN: the floor applies.
    QVERIFY(3 * 205 * r.I * 1500 * 12.15e-6 * 70 / 1e12 < 0.00017);
    QCOMPARE(r.B2, 0.01);
    // Friction is weight times length times mu: 5 · 9.81 / 1000 · 10 · 0.18 = 0.088 kN, and 0.013
    // kN for the 1.5 m leg.
    QCOMPARE(f("0.00", r.R1), QStringLiteral("0,09"));
    QCOMPARE(f("0.00", r.R2), QStringLiteral("0,01"));
    // The fixed point carries friction and bending together: 0.088 + 0.335 = 0.423 along x, and
    // 0.013 + 0.010 = 0.023 along y.
    QCOMPARE(f("0.00", r.FP1x), QStringLiteral("0,42"));
    QCOMPARE(f("0.00", r.FP2y), QStringLiteral("0,02"));
    QCOMPARE(f("0.00", r.FP2x), QStringLiteral("0,42"));
    QCOMPARE(f("0.00", r.FP1y), QStringLiteral("0,02"));
    QCOMPARE(f("0.00", r.W), QStringLiteral("0,00"));
}

void TestFixedpointsCore::l_bend_vertical_leg()
{
    BendInput in = worked_bend();
    in.vertical = true, in.active = true;
    LBendResult r = compute_l_bend(in);
    // A vertical leg does not rest on supports, so its friction is 0 and its own weight W = 5 · 10
    // · 9.81 / 1000 = 0.49 kN takes that place. FP1x is then 0.335 + 0.490 = 0.825, while FP2x
    // carries the bending force alone.
    QCOMPARE(r.R1, 0.0);
    QVERIFY(std::fabs(r.FR - 0.3348) < 5e-5);
    QCOMPARE(f("0.00", r.W), QStringLiteral("0,49"));
    QCOMPARE(f("0.00", r.FP1x), QStringLiteral("0,83"));
    QCOMPARE(f("0.00", r.FP2x), QStringLiteral("0,33"));
    QCOMPARE(f("0.00", r.FP1y), QStringLiteral("0,01"));

    in.active = false;   // the own weight counts only in the module shown
    r = compute_l_bend(in);
    QCOMPARE(r.W, 0.0);
    QCOMPARE(f("0.00", r.FP1x), QStringLiteral("0,33"));
}

void TestFixedpointsCore::l_bend_conditions()
{
    BendInput in = worked_bend();
    // The minimum leg does not depend on LA, so it stays at 1.02 m; only the comparison with the
    // shorter leg turns it red.
    in.LA = 0.8;
    LBendResult r = compute_l_bend(in);
    QVERIFY(r.laMinComputed && r.laMinRed);
    QCOMPARE(f("0.00", r.laMin), QStringLiteral("1,02"));

    in = worked_bend();
    in.L = 1;
    QVERIFY(compute_l_bend(in).lengthConditionFailed);

    in = worked_bend();
    // Without a temperature difference the minimum leg is a computed 0, not a missing value. The
    // bending forces still stand at their floor of 0.01, so FP1x = 0.0883 + 0.01 = 0.0983.
    in.T_op = in.T_inst;
    r = compute_l_bend(in);
    QCOMPARE(r.dL, 0.0);
    QVERIFY(r.laMinComputed && !r.laMinRed && r.laMin == 0);
    QCOMPARE(r.B1, 0.01);
    QCOMPARE(r.B2, 0.01);
    QCOMPARE(f("0.0000", r.FP1x), QStringLiteral("0,0983"));

    in = worked_bend();   // PE, D 110, ΔL 100 mm
    in.metal = MetalButton::None, in.series = 6, in.D = 110, in.s = 10, in.T_inst = 20, in.T_op = 70;
    r = compute_l_bend(in);
    QVERIFY(std::fabs(r.dL - 100) < 1e-9);
    // For plastics the leg comes from a material factor instead of E and stress. With the 26 that
    // material_data gives for series 6: 26 · √(110 · 100) = 2727 mm.
    QCOMPARE(f("0.000", r.laMin), QStringLiteral("2,727"));

    in = worked_bend();
    in.T_op = 600;   // negative allowable stress
    r = compute_l_bend(in);
    // At 600 °C the ferritic stress is −9, for which there is no minimum leg. The flag tells this
    // apart from a result of 0, and the forces are computed all the same.
    QVERIFY(!r.laMinComputed);
    QVERIFY(r.bendingComputed && r.frictionComputed);

    in = worked_bend();
    in.D = 0, in.s = 0;   // no pipe: forces without bending
    r = compute_l_bend(in);
    QVERIFY(!r.bendingComputed && !r.laMinComputed);
    // Here the floor of 0.01 does not apply: bending that was not computed is a plain 0, and the
    // fixed point is left with friction alone.
    QCOMPARE(r.B1, 0.0);
    QCOMPARE(r.FP1x, r.R1);

    in = worked_bend();
    in.w = -3;
    r = compute_l_bend(in);
    // A negative weight is replaced by 0 and reported through the flag, so friction cannot come
    // out negative.
    QVERIFY(r.weightReset);
    QCOMPARE(r.R1, 0.0);
}

void TestFixedpointsCore::u_bend_worked_example()
{
    UBendResult r = compute_u_bend(worked_bend());
    // Each half of the U takes half the expansion, 8.505 / 2 = 4.25 mm. The minimum leg grows with
    // the root of the expansion, so it falls from 1.02 to 1.02 / √2 = 0.72 m.
    QCOMPARE(f("0.00", r.dH), QStringLiteral("4,25"));
    QCOMPARE(f("0.00", r.dLA), QStringLiteral("1,28"));
    QCOMPARE(f("0.00", r.laMin), QStringLiteral("0,72"));
    QVERIFY(!r.laMinRed);
    // The lever for B1 is half of L: 3 · 205 · 215924 · 1.276 / 5000³ = 0.001355. B2 uses LA = 1.5
    // m with the halved expansion, which gives half of the L bend's B1.
    QVERIFY(std::fabs(r.B1 - 0.0013553) < 1e-7);
    QVERIFY(std::fabs(r.B2 - 0.1673198) < 1e-7);
    QCOMPARE(f("0.00", r.FB), QStringLiteral("0,17"));
    // Half of the L bend's friction: 0.088 / 2 = 0.044 kN.
    QCOMPARE(f("0.00", r.R), QStringLiteral("0,04"));
    QCOMPARE(f("0.00", r.FP), QStringLiteral("0,21"));

    BendInput in = worked_bend();
    in.T_op = in.T_inst;
    r = compute_u_bend(in);
    // Unlike the L bend, the U bend has no floor under its bending force.
    QCOMPARE(r.FB, 0.0);
    QCOMPARE(r.FP, r.R);
}

void TestFixedpointsCore::axial_pressure_thrust_and_spring()
{
    // p = 10 bar on a bore of 100 mm. The thrust takes 1 bar as exactly
    // 0.1 N/mm²; the older factor 9.81/1000 per bar gave 1.9 % less:
    //   no bellows area (1.3 × bore area 7854 mm²): ours 10 · 0.1 · 7854 · 1.3 / 1000 = 10.21 kN,
    //                                               older 10 · 78.54 · 9.81/1000 · 1.3 = 10.02 kN;
    //   bellows area 78.54 cm²:                     ours 10 · 0.1 · 7854 / 1000 = 7.85 kN,
    //                                               older 10 · 78.54 · 9.81/1000 = 7.70 kN.
    AxialInput in;
    in.D = 110, in.s = 5, in.p = 10;
    AxialResult r = compute_axial_compensator(in);
    QCOMPARE(f("0.00", r.FH), QStringLiteral("10,21"));
    in.Ab = 78.54, in.AbUnit = 0;
    QCOMPARE(f("0.00", compute_axial_compensator(in).FH), QStringLiteral("7,85"));
    // The same area as 78.54 cm², now given in mm², so the thrust must not change.
    in.Ab = 7854, in.AbUnit = 1;
    QCOMPARE(f("0.00", compute_axial_compensator(in).FH), QStringLiteral("7,85"));

    in.L = 20, in.T_in = 10, in.T_op = 80;
    double ff[3];
    // One spring stiffness written in the three units that cUnit selects, so the three forces have
    // to agree.
    const double rates[3] = {10, 0.01, 100};
    for (int u = 0; u < 3; ++u) {
        in.c = rates[u], in.cUnit = u;
        ff[u] = compute_axial_compensator(in).FF;
    }
    QVERIFY(ff[0] > 0);
    QVERIFY(qFuzzyCompare(ff[0], ff[1]) && qFuzzyCompare(ff[0], ff[2]));
    // 10 N/mm is 0.01 kN/mm, and 20 m · 70 K · 0.012 is 16.8 mm, which makes 0.168 kN.
    QVERIFY(qFuzzyCompare(ff[0], 0.01 * 20 * 70 * 0.012));   // whole ΔL, not ΔL/2

    in.T_op = 0;   // cooling: negative ΔL, positive spring force
    r = compute_axial_compensator(in);
    QVERIFY(r.dL < 0 && r.FF > 0);
    in.c = 0;
    QCOMPARE(compute_axial_compensator(in).FF, 0.0);
}

void TestFixedpointsCore::axial_stress_and_friction()
{
    AxialInput in;
    in.T_op = 250;
    QCOMPARE(compute_axial_compensator(in).sigmaAllow, 110);
    in.T_op = 300;
    QCOMPARE(compute_axial_compensator(in).sigmaAllow, 93);
    in.T_op = 301;
    QVERIFY(compute_axial_compensator(in).operatingRed);
    in.T_op = 700;
    // The falling line would give 93 − 0.34 · 400 = −43 at 700 °C.
    QCOMPARE(compute_axial_compensator(in).sigmaAllow, 0);   // negative shown as 0
    in.specialSupport = true;
    // A special support replaces the temperature-dependent stress by a fixed 40, even where the
    // pipe's own value has reached 0.
    QCOMPARE(compute_axial_compensator(in).sigmaAllow, 40);
    in.specialSupport = false, in.austenite = true, in.T_op = 300;
    AxialResult r = compute_axial_compensator(in);
    QCOMPARE(r.sigmaAllow, 97);
    QCOMPARE(r.alpha, 0.017);

    in = AxialInput{};
    in.D = 60.3, in.s = 2.9, in.L = 10, in.mu = 0.18, in.rhoMedium = 1, in.insulationWeight = 2;
    r = compute_axial_compensator(in);
    // Steel, medium and insulation per metre, with a bore of 60.3 − 2 · 2.9 = 54.5 mm: 4.11 + 2.33
    // + 2 = 8.44 kg/m. Neither pressure nor spring is set, so the fixed point carries friction
    // only.
    const double q = 0.7854 * (60.3 * 60.3 - 54.5 * 54.5) * 7.85 / 1000 + 0.7854 * 54.5 * 54.5 / 1000 + 2;
    QVERIFY(qFuzzyCompare(r.q, q));
    QVERIFY(qFuzzyCompare(r.FR, q * 9.81 / 1000 * 10 * 0.18));
    QVERIFY(qFuzzyCompare(r.FP, r.FR));
    QVERIFY(qFuzzyCompare(r.axialStress, r.FR * 1000 / (0.7854 * (60.3 * 60.3 - 54.5 * 54.5))));
    in.D = 0;
    // With D = 0 there is no steel cross-section to divide by, and the stress is given as 0.
    QCOMPARE(compute_axial_compensator(in).axialStress, 0.0);
}

void TestFixedpointsCore::special_pipe_weights()
{
    CustomPipeInput in;
    in.D = 114, in.s = 4, in.material = 0, in.rhoMedium = 1;
    QCOMPARE(f("0.00", custom_pipe_weight(in).weight), QStringLiteral("19,67"));
    in.insulated = true, in.thickness = 100, in.insulationMaterial = 2, in.jacket = 0;
    CustomPipeResult r = custom_pipe_weight(in);
    QCOMPARE(r.t, 100.0);
    QCOMPARE(f("0.00", r.weight), QStringLiteral("34,13"));
    in.thickness = 200;
    r = custom_pipe_weight(in);
    QCOMPARE(r.t, 200.0);
    QCOMPARE(f("0.00", r.weight), QStringLiteral("52,05"));
    in.thickness = 25;
    // A quarter of the diameter, 114 / 4. For D = 500 a quarter would be 125, and the expected 100
    // is the upper limit for this percentage; at 200 % the limit is 200.
    QCOMPARE(custom_pipe_weight(in).t, 28.5);
    in.D = 500;
    QCOMPARE(custom_pipe_weight(in).t, 100.0);
    in.thicknessInMm = true, in.thickness = 30;
    // A thickness in mm is taken as entered, with no reference to the diameter.
    QCOMPARE(custom_pipe_weight(in).t, 30.0);
}

void TestFixedpointsCore::trestle_worked_example()
{
    const TrestleResult r = compute_trestle(trestle(114.3, 300, 13.6, 0, 160));
    // For type 0 the strut force is the total divided by 2.72: 13.6 / 2.72 = 5.00. Type 1 divides
    // by 1.96.
    QCOMPARE(f("0.00", r.FS), QStringLiteral("5,00"));
    // L = 300 · 1.47. The saw length further down takes K1 and 178 off it: 441 − 0 − 178 = 263.
    QCOMPARE(r.L, 441.0);
    QCOMPARE(r.byArea, 1);
    QCOMPARE(f("0.0000", r.Ireq), QStringLiteral("0,1173"));
    QCOMPARE(r.byInertia, 2);
    QCOMPARE(r.bySlenderness, 1);
    QCOMPARE(r.byForce, 2);
    // The preliminary package is the largest of the four single demands: 1, 2, 1 and 2 give 2.
    QCOMPARE(r.preliminary, 2);
    QCOMPARE(f("0", r.LB), QStringLiteral("249"));
    // LB = 300 · 0.83 = 249 is cut down to the table row 240. That row permits 5.3 for package 2,
    // more than the 5.00 needed, so the package stays.
    QCOMPARE(r.LBr, 240);
    QCOMPARE(r.perm, 5.3);
    QCOMPARE(r.package, 2);
    QCOMPARE(r.Lsaw, 263.0);
    QVERIFY(r.sawOk);
    QCOMPARE(f("0", 4 * r.Lsaw), QStringLiteral("1052"));
    QCOMPARE(f(" 0.000 m", 4 * r.Lsaw / 1000), QStringLiteral(" 1,052 m"));
    QCOMPARE(f("0.0", r.strutStress), QStringLiteral("31,8"));
    QCOMPARE(f("0.0", r.slenderness), QStringLiteral("119,5"));
    QCOMPARE(f("0.0", r.bucklingSafety), QStringLiteral("4,6"));
}

void TestFixedpointsCore::trestle_clamp_and_span()
{
    QCOMPARE(trestle_default_span(114.3), 4.4);
    QCOMPARE(trestle_default_span(300), 6.0);
    // A diameter of 0 means no pipe and gives no span, not the smallest one of the table.
    QCOMPARE(trestle_default_span(0), 0.0);

    TrestleInput in = trestle(219.1, 300, 10, 0, 160);
    in.clamps = {TrestleClamp{220.1, QStringLiteral("a"), 1, 2, 3, 4, 5, 6},
                 TrestleClamp{219, QStringLiteral("b"), 10, 20, 30, 40, 50, 60},
                 TrestleClamp{219.5, QStringLiteral("c"), 0, 0, 0, 0, 0, 0}};
    TrestleResult r = compute_trestle(in);
    QCOMPARE(r.clampIndex, 1);   // 220.1 is 1.0 away; 219 is nearer than 219.5
    QCOMPARE(FormatFloat(QStringLiteral("D = 0 mm"), r.D), QStringLiteral("D = 219 mm"));
    QCOMPARE(r.K1, 10.0);
    in.type = 1;
    // Type 0 reads the first three dimensions of a clamp and type 1 the last three, so K3 changes
    // from 20 to 50.
    QCOMPARE(compute_trestle(in).K3, 50.0);

    in.Da = 230;   // no clamp: H counts as 0, no hole pattern, saw length too short
    r = compute_trestle(in);
    QCOMPARE(r.clampIndex, -1);
    QVERIFY(!r.holePattern && !r.sawOk && r.H == 0);

    in = trestle(114.3, 150, 10, 0, 160);   // H <= D/2 + 100
    // The limit is 114.3 / 2 + 100 = 157.15, so 150 is too small and 158 is enough.
    QVERIFY(compute_trestle(in).hTooSmall);
    in.H = 158;
    QVERIFY(!compute_trestle(in).hTooSmall);

    // An empty span is filled from the default for 114.3, which is 4.4 m. The pipe weight over
    // that span is added to the force: 10 · 4.4 · 9.81 / 1000 + 10 = 10.43 kN.
    in.defaultSpan = true, in.G = 10, in.LST = 0;
    r = compute_trestle(in);
    QCOMPARE(r.LST, 4.4);
    QVERIFY(qFuzzyCompare(r.FPtotal, 10 * 4.4 * 9.81 / 1000 + 10));

    in = trestle(114.3, 300, 10, 0, 160);
    in.s = 57.15;   // no bore
    QCOMPARE(compute_trestle(in).sigmaR, 0.0);
}

void TestFixedpointsCore::trestle_nearest_clamp_data()
{
    QTest::addColumn<double>("Da");
    QTest::addColumn<QString>("article");   // empty: no clamp
    QTest::addColumn<double>("D");
    // Each pipe has another clamp within 1 mm before the one that fits it.
    QTest::newRow("exact, after a row 0.7 below") << 22.0 << "640004" << 22.0;
    QTest::newRow("exact, after a row 0.4 below") << 42.4 << "640010" << 42.4;
    QTest::newRow("exact, before a row 0.4 above") << 42.0 << "640009" << 42.0;
    QTest::newRow("nearest above") << 21.8 << "640004" << 22.0;
    QTest::newRow("nearest below") << 21.5 << "640003" << 21.3;
    QTest::newRow("nearest above, 0.1") << 42.3 << "640010" << 42.4;
    // Both rows are 0.2 away, yet as doubles 42.4 − 42.2 comes out a hair smaller than 42.2 − 42.
    // The first row is still expected, so that rounding error must not decide.
    QTest::newRow("tie: the first row") << 42.2 << "640009" << 42.0;
    QTest::newRow("only one within 1 mm") << 48.0 << "640011" << 48.3;
    // The distance has to be less than 1 mm; a clamp exactly 1.0 away no longer fits, above or
    // below.
    QTest::newRow("1.0 from the nearest: none") << 23.0 << "" << 0.0;
    QTest::newRow("1.0 below the nearest: none") << 20.3 << "" << 0.0;
    QTest::newRow("between two rows, both too far") << 36.7 << "" << 0.0;
}

void TestFixedpointsCore::trestle_nearest_clamp()
{
    QFETCH(double, Da);
    QFETCH(QString, article);
    QFETCH(double, D);
    // Diameters and articles of the clamp catalogue, in its order; the
    // dimensions of neighbouring rows made to differ.
    const std::vector<TrestleClamp> catalogue = {
        {15, QStringLiteral("640001"), 32, 52, 75, 38, 62, 95},     {18, QStringLiteral("640002"), 34, 54, 78, 39, 64, 98},
        {21.3, QStringLiteral("640003"), 36, 56, 81, 41, 66, 101},  {22, QStringLiteral("640004"), 37, 57, 82, 42, 67, 102},
        {26.9, QStringLiteral("640005"), 38, 58, 87, 43, 68, 107},  {35, QStringLiteral("640008"), 42, 62, 95, 48, 72, 115},
        {42, QStringLiteral("640009"), 46, 66, 102, 51, 76, 122},   {42.4, QStringLiteral("640010"), 47, 67, 103, 52, 77, 123},
        {48.3, QStringLiteral("640011"), 49, 69, 108, 54, 79, 128}};
    TrestleInput in = trestle(Da, 300, 10, 0, 160);
    // Replaces the one matching clamp that the helper puts in, so the search has to work through
    // the whole list.
    in.clamps = catalogue;
    const TrestleResult r = compute_trestle(in);
    if (article.isEmpty()) {
        QCOMPARE(r.clampIndex, -1);
        QCOMPARE(r.D, 0.0);
        QCOMPARE(r.K1, 0.0);
        return;
    }
    QVERIFY(r.clampIndex >= 0);
    const TrestleClamp& c = catalogue[size_t(r.clampIndex)];
    QCOMPARE(c.article, article);
    QCOMPARE(r.D, D);
    // The clamp's own dimensions come with it, for either type.
    QCOMPARE(r.K1, c.AK1);
    QCOMPARE(r.K3, c.AK3);
    in.type = 1;
    QCOMPARE(compute_trestle(in).K4, c.BK4);
}

void TestFixedpointsCore::trestle_package_faults_mended_data()
{
    // Forces are mostly written as strut force times divisor: 9.5 · 2.72 is a strut force of 9.5.
    // A height of 241 gives LB = 200.03, just enough for the row of 200.
    QTest::addColumn<double>("FPtotal");
    QTest::addColumn<double>("H");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<int>("package");
    QTest::addColumn<QString>("stress");
    // The ladders give 3, whose tube is smaller than the area needed.
    QTest::newRow("area of the tube") << 16.864 << 400.0 << 0 << 40.0 << 4 << "35,0";
    // 4 → 5 is still 9.0 < 9.5 at width 200.
    QTest::newRow("width step repeats") << 9.5 * 2.72 << 241.0 << 0 << 160.0 << 0 << "";
    // 2 → 3, which is not permitted at width 160.
    QTest::newRow("not permitted at 160") << 4.6 * 1.96 << 350.0 << 1 << 160.0 << 0 << "";
    // The width step leaves the tube of package 3, too small in area.
    QTest::newRow("area after the width step") << 13.6 << 241.0 << 0 << 40.0 << 4 << "28,2";
    // The amount of the force counts: package and stress are those of +13.6 in the worked example.
    QTest::newRow("negative force") << -13.6 << 300.0 << 0 << 160.0 << 2 << "31,8";
    QTest::newRow("no package at 40") << 12 * 2.72 << 300.0 << 0 << 40.0 << 0 << "";
}

void TestFixedpointsCore::trestle_package_faults_mended()
{
    QFETCH(double, FPtotal);
    QFETCH(double, H);
    QFETCH(int, type);
    QFETCH(double, sigma);
    QFETCH(int, package);
    QFETCH(QString, stress);
    const TrestleResult r = compute_trestle(trestle(114.3, H, FPtotal, type, sigma));
    QCOMPARE(r.package, package);
    // Package 0 means that none fits, and then there is no tube whose stress could be compared.
    if (package)
        QCOMPARE(f("0.0", r.strutStress), stress);
}

void TestFixedpointsCore::trestle_width_edges()
{
    // LB 555 → row 540; LB 565 → no row and no step.
    // A strut that long needs package 4 for buckling; row 540 permits 13 kN.
    TrestleInput in = trestle(114.3, 555 / 0.83, 5 * 2.72, 0, 160);
    TrestleResult r = compute_trestle(in);
    QCOMPARE(r.LBr, 540);
    QCOMPARE(r.preliminary, 4);
    QCOMPARE(r.package, 4);
    QCOMPARE(r.perm, 13.0);
    in.H = 565 / 0.83;
    in.FP = 13 * 2.72;   // FS 13: no width step above the table
    r = compute_trestle(in);
    QCOMPARE(r.LBr, 560);
    QCOMPARE(r.preliminary, 5);
    QCOMPARE(r.package, 5);

    // FS equal to the permissible force moves one package up.
    in = trestle(114.3, 300, 5.3 * 2.72, 0, 160);
    // The permissible force must be greater than the strut force, not equal to it. At row 240
    // package 2 permits 5.3, so a force of 5.3 needs the next one.
    QVERIFY(compute_trestle(in).package > 2);

    // Saw length of exactly 40 mm is shown: H·1.47 − K1 − 178 = 40.
    in = trestle(114.3, 300, 1, 0, 160);
    // K1 = 223 leaves 441 − 223 − 178 = 40 exactly; 0.1 more leaves 39.9, which is too short.
    in.clamps[0].AK1 = 441 - 178 - 40;
    r = compute_trestle(in);
    QCOMPARE(r.package, 1);
    QCOMPARE(r.Lsaw, 40.0);
    QVERIFY(r.sawOk);
    in.clamps[0].AK1 += 0.1;
    QVERIFY(!compute_trestle(in).sawOk);

    // The pipe-stress colour is evaluated also without a package.
    in = trestle(114.3, 300, 40, 0, 40);
    in.s = 2, in.specialSupport = true;
    r = compute_trestle(in);
    QCOMPARE(r.package, 0);
    // The pipe's own stress is held against the 40 of the special support and does not depend on a
    // package having been found.
    QVERIFY(r.sigmaR > 40 && r.pipeStressRed);
}

void TestFixedpointsCore::trestle_sweep_meets_every_requirement()
{
    const auto& packages = trestle_packages();
    int chosen = 0;
    for (double sigma : {160.0, 40.0})
        for (int type : {0, 1})
            for (double H = 120; H <= 800; H += 7)
                for (double FS = 0; FS <= 14; FS += 0.13) {
                    // Multiplying by the divisor of the type makes the loop variable the strut
                    // force itself.
                    const double div = type == 0 ? 2.72 : 1.96;
                    const TrestleResult r = compute_trestle(trestle(114.3, H, FS * div, type, sigma));
                    // Finding no package is a valid answer, so such points are skipped. The count
                    // at the end makes sure that the sweep did not pass by skipping nearly
                    // everything.
                    if (!r.package)
                        continue;
                    ++chosen;
                    // Packages are numbered from 1 because 0 means none, so the index is one less.
                    const TrestlePackage& p = packages[r.package - 1];
                    const QByteArray where = QStringLiteral("σ %1 type %2 H %3 FS %4 package %5")
                                                 .arg(sigma).arg(type).arg(H).arg(FS).arg(r.package).toUtf8();
                    QVERIFY2(p.A >= r.Areq && p.I >= r.Ireq && p.i >= r.ireq && r.FS <= p.forceLimit,
                             where.constData());
                    QVERIFY2(r.package >= r.preliminary, where.constData());
                    // The permissible forces are tabled for widths 160 to 540 only. The row found
                    // is used directly, so each rounded width in this range has to be a row of the
                    // table.
                    if (r.LBr >= 160 && r.LBr <= 540) {
                        const auto& rows = trestle_width_table();
                        const auto row = std::find_if(rows.begin(), rows.end(),
                                                      [&](const TrestleWidthRow& w) { return w.LB == r.LBr; });
                        // Strictly greater, the same rule that moves a force equal to the
                        // permissible one up a package.
                        QVERIFY2(row->perm[r.package - 1] > r.FS, where.constData());
                    }
                }
    QVERIFY(chosen > 1000);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
PONTIX_TEST_MAIN(TestFixedpointsCore)
#include "tst_fixedpoints_core.moc"
