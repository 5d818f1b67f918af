// The four fixed-point calculations checked end to end: jobs are set up
// through the real windows (pipe chosen in the pipe-line dialog, inputs
// typed into the edits, shipped samples opened by their path) and every
// figure the user reads is compared with a value worked out here by hand
// from the physics: thermal expansion, guided-cantilever bending of a leg,
// friction on the sliding supports, spring force and pressure thrust of a
// bellows, and the strut statics of the trestle. Pipe dimensions, second
// moments of area and weights are the catalogue's own rows, typed in here,
// not read through the program. No calculation core is called.
#include "testmain.h"
#include "program_windows.h"

#include "Axialu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_FPunktu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_UBogenu.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Grids.h"
#include "PaintControls.h"
#include "ReportRun.h"
#include "ReportVariables.h"
#include "L_bogen.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "U_bogenu.h"
#include "Werbungu.h"
#include "Zelpl01.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHandPi = 3.14159265358979;

// One catalogue pipe row: outside diameter, wall, second moment of area
// (cm⁴) and weight filled with water (kg/m).
struct HandPipe {
    const char* D;    // as the dialog grid shows it
    double d, s, Ix, wFilled;
};
// DIN 2448 (EN 10220) seamless steel, table R032_10.
const HandPipe kHand60 = {"60,3", 60.3, 2.9, 21.5924, 6.438};
const HandPipe kHand889 = {"88,9", 88.9, 3.2, 79.2059, 12.109};
const HandPipe kHand1143 = {"114,3", 114.3, 3.6, 191.984, 18.837};
// Stainless series (DIN 2463), table R046_10.
const HandPipe kHand889VA = {"88,9", 88.9, 2.0, 51.5679, 9.947};

// Steel ring area, mm².
double hand_ring(double D, double s)
{
    const double d = D - 2 * s;
    return kHandPi / 4 * (D * D - d * d);
}

// A shown number read back: decimal comma, trailing blanks and units off.
double hand_shown(const QString& caption)
{
    QString t = caption.trimmed();
    const int blank = t.indexOf(QLatin1Char(' '));
    if (blank > 0)
        t = t.left(blank);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

QStringList& hand_log()
{
    static QStringList log;
    return log;
}

// The shown figure must be the hand figure to the displayed rounding: half a
// unit of the last shown digit (and nothing more).
bool hand_agrees(const char* what, const QString& caption, double hand, int decimals)
{
    const double shown = hand_shown(caption);
    const double tol = 0.5 * std::pow(10.0, -decimals) + 1e-9;
    const bool ok = std::fabs(shown - hand) <= tol;
    hand_log() << QStringLiteral("%1: hand %2, shown \"%3\"%4")
                      .arg(QLatin1String(what))
                      .arg(hand, 0, 'f', decimals + 3)
                      .arg(caption.trimmed(), ok ? QString() : QStringLiteral("  <-- DIFFERS"));
    return ok;
}

// A report variable against the hand figure, to the decimals it prints.
bool hand_report_agrees(const char* name, double hand, int decimals = -99)
{
    const QString text = report_variable(QLatin1String(name)).toString();
    if (decimals == -99) {
        const QString number = text.trimmed().section(QLatin1Char(' '), 0, 0);
        const int comma = number.indexOf(QLatin1Char(','));
        decimals = comma < 0 ? 0 : int(number.size() - comma - 1);
    }
    return hand_agrees((QByteArray("report ") + name).constData(), text, hand, decimals);
}

// The weight per metre a window took over from the pipe-line dialog: within
// 0.5 % of the catalogue's filled pipe (the dialog takes π as 3.14), and
// then used as it is shown, since the calculation reads the shown text.
double hand_taken_weight(const QString& caption, double catalogue)
{
    const double shown = hand_shown(caption);
    hand_log() << QStringLiteral("weight kg/m: by hand %1, shown \"%2\"").arg(catalogue).arg(caption.trimmed());
    return std::fabs(shown - catalogue) <= 0.005 * catalogue ? shown : std::nan("");
}

#define HAND_CHECK(what, caption, hand, decimals)                                                        \
    QVERIFY2(hand_agrees(what, caption, hand, decimals),                                                  \
             qPrintable(QStringLiteral("%1: shown %2, by hand %3").arg(QLatin1String(what), caption).arg(double(hand), 0, 'g', 8)))

int hand_row_of(TDF_RL_LBogen* d, const QString& D)
{
    for (int r = 1; r < d->StringGrid1->rowCount(); ++r)
        if (d->StringGrid1->cells(4, r) == D)
            return r;
    return -1;
}

// Pipe choice through the pipe-line dialog: series, the row of diameter D,
// water, not insulated; the user presses "Übernehmen".
void hand_choose_pipe(ScriptedDialogHost& host, int series, const QString& D, const QString& s)
{
    host.onShowModal([=](QWidget* w) {
        auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
        d->ComboBox1->setItemIndex(series);
        d->ComboBox1Change(d);
        int row = -1;
        for (int r = 1; r < d->StringGrid1->rowCount(); ++r)
            if (d->StringGrid1->cells(4, r) == D && d->StringGrid1->cells(5, r) == s)
                row = r;
        d->StringGrid1->setRow(row < 0 ? hand_row_of(d, D) : row);
        d->SpeedButton2->setTag(0);
        d->SpeedButton1->setTag(0);
        return int(mrOk);
    });
}

// Material values worked out by hand.
double hand_alpha_ferritic(double Tin, double Top)   // 1/K, mean over the two temperatures
{
    return (11.9 + ((Tin + Top) / 2 - 20) / 100) * 1e-6;
}
double hand_sigma_ferritic(double T)   // N/mm², whole, capped at 160
{
    const double v = T <= 250 ? 172.5 - 0.25 * T : 195 - 0.34 * T;
    return std::min(160.0, std::trunc(v + 1e-9));
}
double hand_sigma_austenitic(double T)
{
    const double v = T <= 300 ? 142.6 - 0.152 * T : 113.5 - 0.055 * T;
    return std::min(135.0, std::trunc(v + 1e-9));
}

// A bend: the expanding leg of length Ld (mm) grows by dLd and is taken up by
// bending of the other leg La (mm) as a cantilever guided at its end:
// F = 3·E·I·δ / La³. The leg is long enough when the bending stress
// σ = 3·E·D·δ / (2·La²) stays allowable: La_min = √(3·E·D·δ / (2·σ)).
struct HandBend {
    double dLd = 0, dLa = 0, laMin = 0, Fon = 0, Fother = 0;
};
HandBend hand_bend(double E_kN, double Icm4, double D, double alpha, double dT, double Ld, double La, double sigma)
{
    HandBend b;
    const double E = E_kN * 1000;   // N/mm²
    const double I = Icm4 * 1e4;    // mm⁴
    b.dLd = Ld * alpha * dT;
    b.dLa = La * alpha * dT;
    b.laMin = std::sqrt(3 * E * D * std::fabs(b.dLd) / (2 * sigma)) / 1000;   // m
    b.Fon = 3 * E * I * std::fabs(b.dLd) / (La * La * La) / 1000;      // kN, the expansion of Ld bends La
    b.Fother = 3 * E * I * std::fabs(b.dLa) / (Ld * Ld * Ld) / 1000;   // the expansion of La bends Ld
    return b;
}

// A filled pipe with its insulation: thickness 100 % of the diameter (the
// diameter counting with at most 100 mm), rubber of 100 kg/m³ and a 1 mm
// steel sheet jacket on it, kg/m.
double hand_insulated_weight(double D, double wFilled)
{
    const double t = std::min(D, 100.0), Da = D + 2 * t;
    const double insulation = kHandPi / 4 * (Da * Da - D * D) * 1e-6 * 100;
    const double jacket = kHandPi / 4 * (Da * Da - (Da - 2) * (Da - 2)) * 1e-6 * 7850;
    return wFilled + insulation + jacket;
}

// Sliding friction of a pipe of w kg/m over a length in mm: μ·G, kN.
double hand_friction(double w, double mu, double lengthMm, double g = 9.80665)
{
    return w * g * (lengthMm / 1000) * mu / 1000;
}

// The trestle's strut statics for one set of inputs.
struct HandTrestle {
    double FPtotal = 0, FS = 0, L = 0, LB = 0, LL = 0, Lsaw = 0;
    int package = 0;   // 0 none
    double strutStress = 0, slenderness = 0, buckling = 0, sigmaPipe = 0;
};
struct HandPackage {
    const char* name;
    double A, I, i, limit, deduction;
};
const HandPackage kHandPackages[5] = {{"FB-VP 12", 0.843, 0.073, 0.294, 3.5, 178},
                                      {"FB-VP 16", 1.57, 0.214, 0.369, 6, 178},
                                      {"FB-VR 15", 1.17, 0.363, 0.557, 9, 134},
                                      {"FB-VR 20", 1.77, 1.072, 0.778, 13, 162},
                                      {"FB-VR 25", 2.59, 2.684, 1.018, 13, 168}};
// Permissible strut force by hole-pattern width (rows 160 … 540 mm).
const double kHandWidthPerm[20][5] = {
    {2.9, 4.5, 0, 0, 0},      {3.1, 4.7, 0, 0, 0},      {3.2, 4.9, 6.8, 9.0, 9.0},  {3.4, 5.0, 7.0, 9.2, 9.2},
    {3.5, 5.3, 7.2, 9.5, 9.5}, {3.5, 5.5, 7.5, 9.8, 9.8}, {3.5, 5.6, 7.7, 10, 10},  {3.5, 5.8, 7.9, 10.3, 10.3},
    {3.5, 6, 8.1, 10.5, 10.5}, {3.5, 6, 8.4, 10.8, 10.8}, {3.5, 6, 8.6, 11.1, 11.1}, {3.5, 6, 8.8, 11.3, 11.3},
    {3.5, 6, 9, 11.4, 11.4},   {3.5, 6, 9, 11.7, 11.7},   {3.5, 6, 9, 12, 12},       {3.5, 6, 9, 12.2, 12.2},
    {3.5, 6, 9, 12.5, 12.5},   {3.5, 6, 9, 12.7, 12.7},   {3.5, 6, 9, 13, 13},       {3.5, 6, 9, 13, 13}};

// Type A: struts at 45°, type B at 30°. The smallest package whose thread
// element carries the strut force on area, buckling (Euler, safety 2.5),
// slenderness (≤ 250) and force, and is permitted at the hole width.
HandTrestle hand_trestle(double Da, double s, double FP, double G, double LST, double H, int type, double K1,
                         double K3, double K4, double sigmaZul = 160)
{
    HandTrestle t;
    const double E = 210000;
    t.FPtotal = G * LST * 9.81 / 1000 + FP;
    t.FS = t.FPtotal / (type == 0 ? 2.72 : 1.96);
    t.L = H * (type == 0 ? 1.47 : 1.18);
    t.LB = H * (type == 0 ? 0.83 : 0.48) + K3;
    t.LL = H * (type == 0 ? 2.0 : 1.15) + K4;
    const int LBr = int(std::floor(std::round(t.LB) / 20)) * 20;
    const double Areq = t.FS * 1000 / sigmaZul / 100;                              // cm²
    const double Ireq = 2.5 * t.FS * 1000 * t.L * t.L / (kHandPi * kHandPi * E) / 1e4;   // cm⁴
    const double ireq = t.L / 250 / 10;                                            // cm
    for (int p = 0; p < 5 && !t.package; ++p) {
        const HandPackage& k = kHandPackages[p];
        const double perm = LBr >= 160 && LBr <= 540 ? kHandWidthPerm[(LBr - 160) / 20][p] : 0;
        if (k.A >= Areq && k.I >= Ireq && k.i >= ireq && t.FS <= k.limit && perm > t.FS)
            t.package = p + 1;
    }
    if (t.package) {
        const HandPackage& k = kHandPackages[t.package - 1];
        t.Lsaw = t.L - K1 - k.deduction;
        t.strutStress = t.FS * 1000 / (k.A * 100);
        t.slenderness = t.L / (k.i * 10);
        t.buckling = kHandPi * kHandPi * E * k.I * 1e4 / (t.L * t.L) / (t.FS * 1000);
    }
    t.sigmaPipe = FP * 1000 / hand_ring(Da, s);
    return t;
}

}  // namespace

class TestFixedpointsHandcheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void lbend_steel_by_hand();
    void lbend_stainless_by_hand();
    void lbend_plastic_by_hand();
    void ubend_by_hand();
    void axial_by_hand();
    void trestle_by_hand_data();
    void trestle_by_hand();
    void samples_by_hand();

private:
    QTemporaryDir dir_;
};

void TestFixedpointsHandcheck::initTestCase()
{
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    WERBUNG->Edit1->setText(pontix_test::install_dir());
}

void TestFixedpointsHandcheck::cleanupTestCase()
{
    for (const QString& line : hand_log())
        qInfo("%s", qPrintable(line));
    destroy_all_forms();
}

void TestFixedpointsHandcheck::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);
}

// Ferritic steel 88.9 × 3.2, L = 20 m, LA = 2.5 m, 10 → 110 °C, μ 0.18.
void TestFixedpointsHandcheck::lbend_steel_by_hand()
{
    hand_log() << QStringLiteral("== L-bend 88.9x3.2 St, L 20 m, LA 2.5 m, 10->110 C");
    ScriptedDialogHost host;
    LBogen->FormActivate(LBogen);
    hand_choose_pipe(host, 0, kHand889.D, "3,20");
    LBogen->Button1->Click();
    QVERIFY(host.unexpected().isEmpty());
    QCOMPARE(LBogen->Edit2->text(), QStringLiteral("88,9"));
    QCOMPARE(LBogen->Edit1->text(), QStringLiteral("3,20"));
    const double w = hand_taken_weight(LBogen->Panel22->caption(), kHand889.wFilled);
    QVERIFY(!std::isnan(w));
    LBogen->Edit12->setText("20");
    LBogen->Edit13->setText("2,5");
    LBogen->Edit15->setText("10");
    LBogen->Edit16->setText("110");
    QCOMPARE(hand_shown(LBogen->Panel53->caption()), 0.18);

    const double a = hand_alpha_ferritic(10, 110), sigma = hand_sigma_ferritic(110);
    const HandBend b = hand_bend(205, kHand889.Ix, kHand889.d, a, 100, 20000, 2500, sigma);
    HAND_CHECK("alpha 1e-6/K", LBogen->Panel24->caption(), a * 1e6, 2);
    HAND_CHECK("allowable stress", LBogen->Panel27->caption(), sigma, 0);
    HAND_CHECK("dL mm", LBogen->Panel16->caption(), b.dLd, 1);
    HAND_CHECK("dLA mm", LBogen->Panel21->caption(), b.dLa, 1);
    HAND_CHECK("LA_min m", LBogen->Panel15->caption(), b.laMin, 2);
    QCOMPARE(LBogen->Panel15->color(), b.laMin * 1000 > 2500 ? clRed : clWhite);
    const double B1 = std::max(b.Fon, 0.01), B2 = std::max(b.Fother, 0.01);
    const double R1 = hand_friction(w, 0.18, 20000), R2 = hand_friction(w, 0.18, 2500);
    HAND_CHECK("B1 kN", LBogen->Panel17->caption(), B1, 2);
    HAND_CHECK("B2 kN", LBogen->Panel80->caption(), B2, 2);
    HAND_CHECK("R1 kN", LBogen->Panel18->caption(), R1, 2);
    HAND_CHECK("R2 kN", LBogen->Panel84->caption(), R2, 2);
    HAND_CHECK("FP1x kN", LBogen->Panel19->caption(), R1 + B1, 2);
    HAND_CHECK("FP2x kN", LBogen->Panel101->caption(), R1 + B1, 2);
    HAND_CHECK("FP2y kN", LBogen->Panel89->caption(), R2 + B2, 2);
    HAND_CHECK("FP1y kN", LBogen->Panel97->caption(), R2 + B2, 2);

    // Leg L vertical (module active): no friction along it, its own weight
    // and the resultant bending force load FP1.
    ZelPlan->SpeedButton33->setDown(true);
    LBogen->CheckBox2->setChecked(true);
    const double W = w * 9.80665 * 20 / 1000;
    HAND_CHECK("vertical W kN", LBogen->Panel93->caption(), W, 2);
    HAND_CHECK("vertical FP1x kN", LBogen->Panel19->caption(), std::hypot(B1, B2) + W, 2);
    HAND_CHECK("vertical FP2x kN", LBogen->Panel101->caption(), B1, 2);
    LBogen->CheckBox2->setChecked(false);
    ZelPlan->SpeedButton33->setDown(false);
}

// Stainless 88.9 × 2.0, L = 8 m, LA = 1.2 m, 10 → 60 °C.
void TestFixedpointsHandcheck::lbend_stainless_by_hand()
{
    hand_log() << QStringLiteral("== L-bend 88.9x2.0 VA, L 8 m, LA 1.2 m, 10->60 C");
    ScriptedDialogHost host;
    hand_choose_pipe(host, 10, kHand889VA.D, "2,00");
    LBogen->Button1->Click();
    QCOMPARE(LBogen->Edit2->text(), QStringLiteral("88,9"));
    QCOMPARE(LBogen->Edit1->text(), QStringLiteral("2,00"));
    QVERIFY(LBogen->SpeedButton2->down());
    const double w = hand_taken_weight(LBogen->Panel22->caption(), kHand889VA.wFilled);
    QVERIFY(!std::isnan(w));
    LBogen->Edit12->setText("8");
    LBogen->Edit13->setText("1,2");
    LBogen->Edit15->setText("10");
    LBogen->Edit16->setText("60");
    const double a = 17e-6, sigma = hand_sigma_austenitic(60);
    const HandBend b = hand_bend(205, kHand889VA.Ix, kHand889VA.d, a, 50, 8000, 1200, sigma);
    HAND_CHECK("alpha 1e-6/K", LBogen->Panel24->caption(), 17, 0);
    HAND_CHECK("allowable stress", LBogen->Panel27->caption(), sigma, 0);
    HAND_CHECK("dL mm", LBogen->Panel16->caption(), b.dLd, 1);
    HAND_CHECK("dLA mm", LBogen->Panel21->caption(), b.dLa, 1);
    HAND_CHECK("LA_min m", LBogen->Panel15->caption(), b.laMin, 2);
    QCOMPARE(LBogen->Panel15->color(), b.laMin * 1000 > 1200 ? clRed : clWhite);
    const double B1 = std::max(b.Fon, 0.01), B2 = std::max(b.Fother, 0.01);
    const double R1 = hand_friction(w, 0.18, 8000), R2 = hand_friction(w, 0.18, 1200);
    HAND_CHECK("B1 kN", LBogen->Panel17->caption(), B1, 2);
    HAND_CHECK("B2 kN", LBogen->Panel80->caption(), B2, 2);
    HAND_CHECK("FP1x kN", LBogen->Panel19->caption(), R1 + B1, 2);
    HAND_CHECK("FP2y kN", LBogen->Panel89->caption(), R2 + B2, 2);
}

// PE 110 × 4.2, L = 10 m, LA = 2 m, 10 → 40 °C: α 200·10⁻⁶/K, E 1.0 kN/mm²,
// and the leg length of plastics L_A = C·√(D·ΔL) with the material factor C 26.
void TestFixedpointsHandcheck::lbend_plastic_by_hand()
{
    hand_log() << QStringLiteral("== L-bend PE 110x4.2, L 10 m, LA 2 m, 10->40 C");
    ScriptedDialogHost host;
    hand_choose_pipe(host, 6, "110,0", "4,20");
    LBogen->Button1->Click();
    QCOMPARE(hand_shown(LBogen->Edit2->text()), 110.0);
    QCOMPARE(hand_shown(LBogen->Edit1->text()), 4.2);
    // The catalogue's PE row (R039_10: 9.434 kg/m filled) weighs the wall at
    // 0.87 kg/dm³, the pipe-line dialog at 1.0: 0.7 % apart on the filled pipe.
    const double w = hand_shown(LBogen->Panel22->caption());
    hand_log() << QStringLiteral("weight kg/m: catalogue 9.434, shown \"%1\"").arg(LBogen->Panel22->caption());
    QVERIFY(std::fabs(w - 9.434) <= 0.01 * 9.434);
    LBogen->Edit12->setText("10");
    LBogen->Edit13->setText("2");
    LBogen->Edit15->setText("10");
    LBogen->Edit16->setText("40");
    const double a = 200e-6, dL = 10000 * a * 30, dLA = 2000 * a * 30;
    const double laMin = 26 * std::sqrt(110 * dL) / 1000;
    const double EI = 1000 * 195.637e4;   // N·mm²
    const double B1 = std::max(3 * EI * dL / std::pow(2000.0, 3) / 1000, 0.01);
    const double B2 = std::max(3 * EI * dLA / std::pow(10000.0, 3) / 1000, 0.01);
    const double R1 = hand_friction(w, 0.18, 10000), R2 = hand_friction(w, 0.18, 2000);
    HAND_CHECK("alpha 1e-6/K", LBogen->Panel24->caption(), 200, 0);
    HAND_CHECK("factor C", LBogen->Panel27->caption(), 26, 0);
    HAND_CHECK("dL mm", LBogen->Panel16->caption(), dL, 1);
    HAND_CHECK("dLA mm", LBogen->Panel21->caption(), dLA, 1);
    HAND_CHECK("LA_min m", LBogen->Panel15->caption(), laMin, 2);
    QCOMPARE(LBogen->Panel15->color(), clRed);   // 2.11 m needed, 2 m given
    HAND_CHECK("B1 kN", LBogen->Panel17->caption(), B1, 2);
    HAND_CHECK("B2 kN", LBogen->Panel80->caption(), B2, 2);
    HAND_CHECK("FP1x kN", LBogen->Panel19->caption(), R1 + B1, 2);
    HAND_CHECK("FP2y kN", LBogen->Panel89->caption(), R2 + B2, 2);
}

// Expansion loop: 114.3 × 3.6 St, L = 40 m between the fixed points, legs of
// 3 m, 10 → 90 °C. Each half length pushes on one leg.
void TestFixedpointsHandcheck::ubend_by_hand()
{
    hand_log() << QStringLiteral("== U-bend 114.3x3.6 St, L 40 m, LA 3 m, 10->90 C");
    ScriptedDialogHost host;
    UBogen->FormActivate(UBogen);
    hand_choose_pipe(host, 0, kHand1143.D, "3,60");
    UBogen->Button1->Click();
    QCOMPARE(UBogen->Edit2->text(), QStringLiteral("114,3"));
    const double w = hand_taken_weight(UBogen->Panel22->caption(), kHand1143.wFilled);
    QVERIFY(!std::isnan(w));
    UBogen->Edit12->setText("40");
    UBogen->Edit13->setText("3");
    UBogen->Edit15->setText("10");
    UBogen->Edit16->setText("90");
    const double a = hand_alpha_ferritic(10, 90), sigma = hand_sigma_ferritic(90);
    const HandBend b = hand_bend(205, kHand1143.Ix, kHand1143.d, a, 80, 20000, 3000, sigma);
    HAND_CHECK("dL/2 mm", UBogen->Panel16->caption(), b.dLd, 2);
    HAND_CHECK("dLA mm", UBogen->Panel21->caption(), b.dLa, 2);
    HAND_CHECK("LA_min m", UBogen->Panel15->caption(), b.laMin, 2);
    const double FB = std::hypot(b.Fon, b.Fother), R = hand_friction(w, 0.18, 20000);
    HAND_CHECK("FB kN", UBogen->Panel17->caption(), FB, 2);
    HAND_CHECK("R kN", UBogen->Panel18->caption(), R, 2);
    HAND_CHECK("FP kN", UBogen->Panel19->caption(), FB + R, 2);
    HAND_CHECK("FP to trestle kN", UBogen->Panel26->caption(), FB + R, 2);
}

// Straight run with a bellows: 114.3 × 3.6 St filled with water, 30 m,
// 10 → 90 °C, spring rate 150 N/mm, bellows 1620 mm², 10 bar.
void TestFixedpointsHandcheck::axial_by_hand()
{
    hand_log() << QStringLiteral("== Axial 114.3x3.6 St, 30 m, 10->90 C, c 150 N/mm, Ab 1620 mm2, 10 bar");
    ScriptedDialogHost host;
    Axial->FormActivate(Axial);
    hand_choose_pipe(host, 0, kHand1143.D, "3,60");
    Axial->Button1->Click();
    QCOMPARE(Axial->Edit2->text(), QStringLiteral("114,3"));
    QVERIFY(!Axial->CheckBox1->checked());
    Axial->Edit12->setText("30");
    Axial->Edit15->setText("10");
    Axial->Edit16->setText("90");
    Axial->ComboBox2->setItemIndex(0);
    Axial->Edit13->setText("150");
    Axial->ComboBox3->setItemIndex(1);
    Axial->Edit4->setText("1620");
    Axial->Edit3->setText("10");
    QCOMPARE(hand_shown(Axial->Panel53->caption()), 0.18);

    // 1 bar = 0.1 N/mm².
    const double dL = 30 * 80 * 0.012;                 // mm, α of ferritic steel 0.012 mm/(m·K)
    const double FF = 150.0 / 1000 * dL;               // kN
    const double FH = 10 * 0.1 * 1620 / 1000;          // kN
    const double FR = kHand1143.wFilled * 9.81 * 30 * 0.18 / 1000;
    const double FP = FF + FH + FR;
    HAND_CHECK("alpha mm/(m K)", Axial->Panel24->caption(), 0.012, 4);
    HAND_CHECK("dL/2 mm", Axial->Panel16->caption(), dL / 2, 2);
    HAND_CHECK("FF kN", Axial->Panel17->caption(), FF, 2);
    HAND_CHECK("FH kN", Axial->Panel15->caption(), FH, 2);
    HAND_CHECK("FR kN", Axial->Panel18->caption(), FR, 2);
    HAND_CHECK("FP kN", Axial->Panel19->caption(), FP, 2);
    HAND_CHECK("axial stress N/mm2", Axial->Panel12->caption(), FP * 1000 / hand_ring(114.3, 3.6), 1);
    HAND_CHECK("allowable stress", Axial->Panel21->caption(), hand_sigma_ferritic(90), 0);

    // Without a bellows area the thrust acts on the bore, with the factor 1.3.
    hand_log() << QStringLiteral("== Axial, same pipe, no bellows area, 16 bar, stainless");
    Axial->Edit4->setText("");
    Axial->Edit3->setText("16");
    Axial->SpeedButton2->setDown(true);
    Axial->SpeedButton2Click(Axial);
    const double di = 114.3 - 7.2;
    const double FHb = 16 * 0.1 * kHandPi / 4 * di * di / 1000 * 1.3;
    const double dLva = 30 * 80 * 0.017;
    const double FPb = FHb + 0.15 * dLva + FR;
    HAND_CHECK("VA alpha", Axial->Panel24->caption(), 0.017, 4);
    HAND_CHECK("VA dL/2 mm", Axial->Panel16->caption(), dLva / 2, 2);
    HAND_CHECK("bore FH kN", Axial->Panel15->caption(), FHb, 2);
    HAND_CHECK("bore FP kN", Axial->Panel19->caption(), FPb, 2);
    HAND_CHECK("VA allowable stress", Axial->Panel21->caption(), hand_sigma_austenitic(90), 0);
    Axial->SpeedButton1->setDown(true);
    Axial->SpeedButton1Click(Axial);
}

void TestFixedpointsHandcheck::trestle_by_hand_data()
{
    QTest::addColumn<double>("FP");
    QTest::addColumn<double>("LST");
    QTest::addColumn<double>("H");
    QTest::addColumn<int>("type");
    // 114.3 clamp (FPS_10 row 21): A: K1 82, K3 102, K4 174; B: 87, 112, 194.
    QTest::newRow("A 8 kN, 4 m, H 300") << 8.0 << 4.0 << 300.0 << 0;
    QTest::newRow("A 25 kN, 6 m, H 350") << 25.0 << 6.0 << 350.0 << 0;
    QTest::newRow("B 20 kN, 6 m, H 500") << 20.0 << 6.0 << 500.0 << 1;
    QTest::newRow("B 20 kN, 6 m, H 400 (width too narrow)") << 20.0 << 6.0 << 400.0 << 1;
}

void TestFixedpointsHandcheck::trestle_by_hand()
{
    QFETCH(double, FP);
    QFETCH(double, LST);
    QFETCH(double, H);
    QFETCH(int, type);
    hand_log() << QStringLiteral("== Trestle 114.3x3.6, %1").arg(QLatin1String(QTest::currentDataTag()));
    ScriptedDialogHost host;
    Festp_01->FormActivate(Festp_01);
    hand_choose_pipe(host, 0, kHand1143.D, "3,60");
    Festp_01->Button1->Click();
    QCOMPARE(Festp_01->Edit2->text(), QStringLiteral("114,3"));
    Festp_01->RadioGroup1->setItemIndex(type);
    Festp_01->Edit4->setText(QString::number(LST).replace('.', ','));
    Festp_01->Edit5->setText(QString::number(H));
    Festp_01->Edit1->setText(QString::number(FP).replace('.', ','));
    QCOMPARE(Festp_01->Panel11->caption(), QStringLiteral("D = 114 mm"));

    const double G = hand_taken_weight(DF_RL_FPunkt->Panel9->caption(), kHand1143.wFilled);
    QVERIFY(!std::isnan(G));
    const double K1 = type == 0 ? 82 : 87, K3 = type == 0 ? 102 : 112, K4 = type == 0 ? 174 : 194;
    const HandTrestle t = hand_trestle(114.3, 3.6, FP, G, LST, H, type, K1, K3, K4);
    HAND_CHECK("G kg/m", Festp_01->Panel16->caption(), G, 2);
    HAND_CHECK("FP total kN", Festp_01->Panel17->caption(), t.FPtotal, 2);
    HAND_CHECK("FS kN", Festp_01->Panel28->caption(), t.FS, 2);
    HAND_CHECK("LB mm", Festp_01->Panel21->caption(), t.LB, 0);
    HAND_CHECK("LL mm", Festp_01->Panel22->caption(), t.LL, 0);
    HAND_CHECK("pipe stress N/mm2", Festp_01->Panel24->caption(), t.sigmaPipe, 0);
    if (!t.package) {
        hand_log() << QStringLiteral("package: hand none, shown \"%1\"").arg(Festp_01->Panel18->caption());
        QCOMPARE(Festp_01->Panel18->caption(), QString());
        QCOMPARE(Festp_01->Panel18->color(), clRed);
        return;
    }
    const HandPackage& k = kHandPackages[t.package - 1];
    hand_log() << QStringLiteral("package: hand %1, shown \"%2\"").arg(QLatin1String(k.name), Festp_01->Panel18->caption());
    QCOMPARE(Festp_01->Panel18->caption(), QLatin1String(k.name));
    HAND_CHECK("saw length mm", Festp_01->Panel20->caption(), t.Lsaw, 0);
    HAND_CHECK("strut stress N/mm2", Festp_01->Panel25->caption(), t.strutStress, 1);
    HAND_CHECK("slenderness", Festp_01->Panel26->caption(), t.slenderness, 1);
    HAND_CHECK("buckling safety", Festp_01->Panel27->caption(), t.buckling, 1);
    HAND_CHECK("order length m", Festp_01->StringGrid1->cells(1, 3), 4 * t.Lsaw / 1000, 3);
    QVERIFY(t.buckling >= 2.5 && t.slenderness <= 250 && t.strutStress <= 160);
}

// The shipped samples, opened by their path as from the command line; the
// inputs are those the files hold.
void TestFixedpointsHandcheck::samples_by_hand()
{
    ScriptedDialogHost host;
    const QString folder = pontix_test::install_dir() + QStringLiteral("/Samples/");
    auto open = [&](int module, const char* name) {
        ZelPlan->pfad_dat->setText(folder + QLatin1String(name));
        ZelPlan->read_command_line_fixed_point(module);
    };

    // FP_31: L-bend 60.3 × 2.9, L 12 m, LA 1.5 m, 10 → 80 °C, 6.44 kg/m, μ 0.18.
    hand_log() << QStringLiteral("== Sample FP_31 L-bend");
    open(0, "FP_31_L-Bogen.fpl");
    QCOMPARE(LBogen->Edit12->text(), QStringLiteral("12"));
    QCOMPARE(LBogen->Edit13->text(), QStringLiteral("1,5"));
    QVERIFY(LBogen->CheckBox1->checked());
    {
        // Insulated 60.3 × 2.9 (DIN 2448): the weight the friction uses.
        const double w = hand_taken_weight(LBogen->Panel22->caption(), hand_insulated_weight(60.3, kHand60.wFilled));
        QVERIFY(!std::isnan(w));
        const double a = hand_alpha_ferritic(10, 80), sigma = hand_sigma_ferritic(80);
        const HandBend b = hand_bend(205, kHand60.Ix, 60.3, a, 70, 12000, 1500, sigma);
        const double B1 = std::max(b.Fon, 0.01), B2 = std::max(b.Fother, 0.01);
        const double R1 = hand_friction(w, 0.18, 12000), R2 = hand_friction(w, 0.18, 1500);
        HAND_CHECK("alpha 1e-6/K", LBogen->Panel24->caption(), a * 1e6, 2);
        HAND_CHECK("dL mm", LBogen->Panel16->caption(), b.dLd, 1);
        HAND_CHECK("dLA mm", LBogen->Panel21->caption(), b.dLa, 1);
        HAND_CHECK("LA_min m", LBogen->Panel15->caption(), b.laMin, 2);
        HAND_CHECK("B1 kN", LBogen->Panel17->caption(), B1, 2);
        HAND_CHECK("B2 kN", LBogen->Panel80->caption(), B2, 2);
        HAND_CHECK("FP1x kN", LBogen->Panel19->caption(), R1 + B1, 2);
        HAND_CHECK("FP2y kN", LBogen->Panel89->caption(), R2 + B2, 2);
        LBogen->Show();
        pontix_test::save_screenshot(LBogen, QStringLiteral("sample_FP_31"));
        LBogen->Hide();
        ReportRunScope run(ReportRun{2, false, 0});
        QVERIFY(hand_report_agrees("LB_rohr_BK_text", B1));
        QVERIFY(hand_report_agrees("LB_rohr_RK_text", R1));
        QVERIFY(hand_report_agrees("LB_rohr_FPK_text", R1 + B1));
        QVERIFY(hand_report_agrees("LB_rohr_FPK2x_text", R2 + B2));
        QVERIFY(hand_report_agrees("LB_rohr_mLA_text", b.laMin * 1000, -1));   // printed from the panel's 0.01 m
        QVERIFY(hand_report_agrees("LB_rohr_LE_text", b.dLd));
    }

    // FP_32: U-bend 88.9 × 2.9, L 24 m, LA 2 m, 10 → 90 °C, 11.96 kg/m.
    hand_log() << QStringLiteral("== Sample FP_32 U-bend");
    open(1, "FP_32_U-Bogen.fpu");
    QCOMPARE(UBogen->Edit2->text(), QStringLiteral("88,9"));
    QCOMPARE(UBogen->Edit1->text(), QStringLiteral("2,90"));
    QVERIFY(UBogen->CheckBox1->checked());
    {
        // Insulated 88.9 × 2.9 (DIN 2458, table R033_10: 11.574 kg/m filled).
        const double w = hand_taken_weight(UBogen->Panel22->caption(), hand_insulated_weight(88.9, 11.574));
        QVERIFY(!std::isnan(w));
        // DIN 2458 88.9 × 2.9 (table R033_10): Ix 72.5182 cm⁴.
        const double a = hand_alpha_ferritic(10, 90), sigma = hand_sigma_ferritic(90);
        const HandBend b = hand_bend(205, 72.5182, 88.9, a, 80, 12000, 2000, sigma);
        const double FB = std::hypot(b.Fon, b.Fother), R = hand_friction(w, 0.18, 12000);
        HAND_CHECK("dL/2 mm", UBogen->Panel16->caption(), b.dLd, 2);
        HAND_CHECK("dLA mm", UBogen->Panel21->caption(), b.dLa, 2);
        HAND_CHECK("LA_min m", UBogen->Panel15->caption(), b.laMin, 2);
        HAND_CHECK("FB kN", UBogen->Panel17->caption(), FB, 2);
        HAND_CHECK("R kN", UBogen->Panel18->caption(), R, 2);
        HAND_CHECK("FP kN", UBogen->Panel19->caption(), FB + R, 2);
        ReportRunScope run(ReportRun{3, false, 0});
        QVERIFY(hand_report_agrees("LB_rohr_BK_text", FB));
        QVERIFY(hand_report_agrees("LB_rohr_RK_text", R));
        QVERIFY(hand_report_agrees("LB_rohr_FPK_text", FB + R));
    }

    // FP_33: axial 114.3 × 3.6, 30 m, 10 → 90 °C, 150 N/mm, 1620 mm², 10 bar,
    // insulated: 100 % (capped at 100 mm) rubber with a 1 mm steel jacket.
    hand_log() << QStringLiteral("== Sample FP_33 axial compensator");
    open(2, "FP_33_Axialkompensator.fpa");
    QCOMPARE(Axial->Edit12->text(), QStringLiteral("30"));
    QCOMPARE(Axial->Edit13->text(), QStringLiteral("150"));
    QCOMPARE(Axial->Edit4->text(), QStringLiteral("1620"));
    QCOMPARE(Axial->Edit3->text(), QStringLiteral("10"));
    {
        QVERIFY(Axial->CheckBox1->checked());
        const double q = hand_insulated_weight(114.3, kHand1143.wFilled);
        // The weight shown beside the pipe is the one the friction uses.
        QVERIFY(!std::isnan(hand_taken_weight(Axial->Panel13->caption(), q)));
        const double dL = 30 * 80 * 0.012, FF = 0.15 * dL, FH = 10 * 0.1 * 1620 / 1000;
        const double FR = q * 9.81 * 30 * 0.18 / 1000;
        HAND_CHECK("dL/2 mm", Axial->Panel16->caption(), dL / 2, 2);
        HAND_CHECK("FF kN", Axial->Panel17->caption(), FF, 2);
        HAND_CHECK("FH kN", Axial->Panel15->caption(), FH, 2);
        HAND_CHECK("FR kN", Axial->Panel18->caption(), FR, 2);
        HAND_CHECK("FP kN", Axial->Panel19->caption(), FF + FH + FR, 2);
        HAND_CHECK("axial stress N/mm2", Axial->Panel12->caption(), (FF + FH + FR) * 1000 / hand_ring(114.3, 3.6), 1);
        ReportRunScope run(ReportRun{4, false, 0});
        QVERIFY(hand_report_agrees("LB_rohr_RK_text", FR));
        QVERIFY(hand_report_agrees("LB_rohr_FPK_text", FF + FH + FR));
    }

    // FP_34: trestle type A, 114.3 × 3.6, FP 25 kN, span 6 m, H 350 mm.
    hand_log() << QStringLiteral("== Sample FP_34 trestle");
    open(3, "FP_34_Bock.fpb");
    QCOMPARE(Festp_01->Edit1->text(), QStringLiteral("25,00"));
    QCOMPARE(Festp_01->Edit4->text(), QStringLiteral("6,0"));
    QCOMPARE(Festp_01->Edit5->text(), QStringLiteral("350"));
    QCOMPARE(Festp_01->RadioGroup1->itemIndex(), 0);
    {
        const double G = hand_taken_weight(DF_RL_FPunkt->Panel9->caption(), hand_insulated_weight(114.3, kHand1143.wFilled));
        QVERIFY(!std::isnan(G));
        HAND_CHECK("G kg/m", Festp_01->Panel16->caption(), G, 2);
        const HandTrestle t = hand_trestle(114.3, 3.6, 25, G, 6, 350, 0, 82, 102, 174);
        HAND_CHECK("FP total kN", Festp_01->Panel17->caption(), t.FPtotal, 2);
        HAND_CHECK("FS kN", Festp_01->Panel28->caption(), t.FS, 2);
        HAND_CHECK("LB mm", Festp_01->Panel21->caption(), t.LB, 0);
        HAND_CHECK("pipe stress", Festp_01->Panel24->caption(), t.sigmaPipe, 0);
        QVERIFY(t.package);
        QCOMPARE(Festp_01->Panel18->caption(), QLatin1String(kHandPackages[t.package - 1].name));
        HAND_CHECK("saw length mm", Festp_01->Panel20->caption(), t.Lsaw, 0);
        HAND_CHECK("strut stress", Festp_01->Panel25->caption(), t.strutStress, 1);
        HAND_CHECK("slenderness", Festp_01->Panel26->caption(), t.slenderness, 1);
        HAND_CHECK("buckling safety", Festp_01->Panel27->caption(), t.buckling, 1);
        Festp_01->Show();
        Festp_01->Timer1->fire();
        pontix_test::save_screenshot(Festp_01, QStringLiteral("sample_FP_34"));
        Festp_01->Hide();
        ReportRunScope run(ReportRun{5, false, 0});
        QVERIFY(hand_report_agrees("FP_rohr_FP_text", 25));
        QVERIFY(hand_report_agrees("FP_rohr_G_text", G));
        QVERIFY(hand_report_agrees("FP_rohr_GFK_text", t.FPtotal));
        QVERIFY(hand_report_agrees("FP_rohr_Anker_text", t.FS));
        QVERIFY(hand_report_agrees("FP_rohr_SL_text", t.Lsaw));
        // The report's total need is the window's: four times the exact saw
        // length, whole millimetres, not four times the rounded one.
        const double printedTotal = hand_shown(report_variable(QStringLiteral("FP_rohr_GBedarf_text")).toString());
        hand_log() << QStringLiteral("report FP_rohr_GBedarf_text: hand %1, shown %2").arg(4 * t.Lsaw).arg(printedTotal);
        QCOMPARE(printedTotal, double(std::llround(4 * t.Lsaw)));
        QVERIFY(Festp_01->Panel50->caption().contains(FormatFloat(QStringLiteral("0"), printedTotal) + QStringLiteral(" mm")));
        QVERIFY(hand_report_agrees("FP_rohr_LB_text", t.LB));
        QVERIFY(hand_report_agrees("FP_rohr_AxialS_text", t.sigmaPipe));
    }
}

PONTIX_TEST_MAIN(TestFixedpointsHandcheck)
#include "tst_fixedpoints_handcheck.moc"
