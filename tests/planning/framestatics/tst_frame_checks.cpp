/*
 * Holds the frame's design checks to figures worked out by hand: verdict colours, utilisations of
 * posts, plates and connectors, level factors, warning texts and diagram scales. No frame is
 * solved here. A short made-up bending line with known peaks goes into the check inputs together
 * with forces and dimensions, and the results are compared with the arithmetic written out beside
 * them. The slots share no state, so each can be run alone; what they do share are the two helpers
 * that supply the line and the caption texts.
 */
#include "testmain.h"

#include "FrameChecks.h"
#include "SysUtils.h"

#include <cmath>

using namespace framestatics;

namespace {

// Stands in for the program's text lookup and is handed to the warning functions as a callback. A
// number without a case gives an empty string, so a warning that starts using another text needs
// its case here.
QString checks_text(int n)
{
    switch (n) {
    case 680: return QStringLiteral("Ebene");
    case 715: return QStringLiteral("Abschnitt");
    case 59: return QStringLiteral("Decke");
    case 103: return QStringLiteral("Fußboden");
    case 288: return QStringLiteral("WBD-Halter");
    case 440: return QStringLiteral("Durchbiegung");
    case 1029: return QStringLiteral("Auslastung überschritten");
    default: return QString();
    }
}

// Both peaks sit at the third point, w and M with their signs. The later -M/4 gives the moment
// line a smaller extreme of opposite sign, so a check has to pick the larger magnitude.
std::vector<LinePoint> checks_line(double w, double M)
{
    return {{0, 0, 0}, {1, w / 2, M / 2}, {2, w, M}, {3, w / 3, -M / 4}, {4, 0, 0}, {5, 0, 0}};
}

}  // namespace

class TestFrameChecks : public QObject {
    Q_OBJECT
private slots:
    void design_strength_and_verdicts()
    {
        QCOMPARE(FormatFloat(QStringLiteral("0.0"), frame_fyd), QStringLiteral("322,7"));
        QCOMPARE(stress_verdict(frame_fyd), Verdict::Yellow);
        // The next double above the strength is already Red, so the limit itself still passes and
        // the comparison has no tolerance. The step at 80 % works the same way: 80.0 is Lime,
        // 80.01 Yellow.
        QCOMPARE(stress_verdict(std::nextafter(frame_fyd, 1000.0)), Verdict::Red);
        QCOMPARE(stress_verdict(0.8 * frame_fyd), Verdict::Lime);
        QCOMPARE(utilisation_verdict(100.0), Verdict::Yellow);
        QCOMPARE(utilisation_verdict(100.01), Verdict::Red);
        QCOMPARE(utilisation_verdict(80.0), Verdict::Lime);
        QCOMPARE(utilisation_verdict(80.01), Verdict::Yellow);
    }

    void drawing_factors()
    {
        LineExtremes a, b;
        a.Mmax = 5;
        a.wmax = 0.001;
        DrawingFactors f = frame_drawing_factors(a, b, 4, {});
        QCOMPARE(f.fM, 10.0);
        QCOMPARE(f.fB, 5000.0);
        a.Mmax = 50;
        a.wmax = 0.1;
        // The third argument changes along with the extremes, so the smaller factors cannot be put
        // down to the larger values alone.
        f = frame_drawing_factors(a, b, 2, {});
        QCOMPARE(f.fM, 2.0);
        QCOMPARE(f.fB, 300.0);
        // A largest value of 0 keeps the previous factor.
        f = frame_drawing_factors({}, {}, 2, {7, 77});
        QCOMPARE(f.fM, 7.0);
        QCOMPARE(f.fB, 77.0);
    }

    void moment_factors_of_the_plate()
    {
        struct Case {
            int EB1, S;
            double kM, kE;
        };
        // The cases straddle both bounds by 1: the reduced pair 0.5 / 0.25 needs EB1 above 300 and
        // S of at most 3000. Either condition failing brings back 1.5 / 1.0.
        for (const Case c : {Case{300, 3000, 1.5, 1.0}, Case{301, 3000, 0.5, 0.25}, Case{301, 3001, 1.5, 1.0}}) {
            PostCheckInput in;
            in.line = checks_line(1, 100);
            in.Wy = 20;
            in.EB1 = c.EB1;
            in.S = c.S;
            in.variant = ConnectorVariant::V80;
            const PostCheckResult r = check_frame_post(in);
            QCOMPARE(r.kM, c.kM);
            QCOMPARE(r.kE, c.kE);
        }
    }

    void post_check_numbers()
    {
        PostCheckInput in;
        in.line = checks_line(-2, 1000);  // Mabs 1000 N*m
        in.Wy = 3.5;                      // sigma 285.7 N/mm^2
        in.G = 10;
        in.H = 1800;
        in.EB1 = 1500;
        in.S = 1000;
        in.n = 4;
        in.series = FramePostSeries::S80;
        in.variant = ConnectorVariant::V80;
        in.N1 = 1000;
        in.N2 = 500;
        in.N3 = 300;          // not read with four points
        in.M1 = 400000;       // N*mm
        in.M2 = -200000;
        in.a = 1000;
        in.plate_M = -100000;
        in.plate_V = 700;
        const PostCheckResult r = check_frame_post(in);
        QCOMPARE(r.ext.wabs(), 2.0);
        QCOMPARE(r.sigma, 1000 / 3.5);
        // 285.7 lies between 80 % of the strength (about 258.2) and the strength itself (322.7),
        // hence Yellow.
        QCOMPARE(r.profile, Verdict::Yellow);
        QVERIFY(r.checked);
        // The post's own weight, 1.8 m * 10 kg/m * 9.81 = 176.58 N, plus N1 + N2 = 1500 N gives
        // 1676.58 N. N3 stays out.
        const double NA = 1800 * 10 * 9.81 / 1000 + 1500;
        QCOMPARE(r.plate_N.acting, NA);
        QCOMPARE(r.plate_M.acting, 100.0 * 0.5);
        // Moment and normal force add up: 50 N*m of 6370 is 0.78 %, 1676.58 N of 17000 is 9.86 %,
        // together about 10.65 %. Shear is reported by itself and does not enter this sum.
        QCOMPARE(r.eta_plate, 50.0 * 100 / 6370 + NA * 100 / 17000);
        QCOMPARE(r.plate_V.percent, 700.0 * 100 / 30000);
        // N*mm become N*m and the sign is dropped. Only the first connector's moment takes the
        // extra 0.25, which gives 71 N*m against 142 N*m at the second.
        const double M1 = 400 * 0.25 * 0.71, M2 = 200 * 0.71;
        QCOMPARE(r.conn_M1.acting, M1);
        QCOMPARE(r.eta_conn[0], M1 * 100 / 2430 + 1000.0 * 100 / 13900);
        // The first connector adds its moment and force shares (2.92 + 7.19 %), while the second
        // takes the larger of the two, here 5.84 % from the moment against 3.60 % from the force.
        QCOMPARE(r.eta_conn[1], std::max(M2 * 100 / 2430, 500.0 * 100 / 13900));
        QCOMPARE(r.eta_conn[2], 0.0);
        QCOMPARE(r.conn_N.acting, 1500.0);
        // Variant 100: moment alone at the connectors, whatever the forces.
        in.variant = ConnectorVariant::V100;
        in.series = FramePostSeries::S100;
        const PostCheckResult r100 = check_frame_post(in);
        in.N1 = 20000;
        QCOMPARE(check_frame_post(in).eta_conn[0], r100.eta_conn[0]);
        QCOMPARE(r100.eta_conn[0], 400 * 0.85 * 0.63 * 100 / 3370);
    }

    // Posts of the 100 x 160 series take the plate values of that series and
    // the connectors of the 100 series; a pair outside both variants is not
    // checked at all.
    void capacities_and_unchecked_pairs()
    {
        const FrameCapacities c = frame_capacities(FramePostSeries::S100x160);
        QCOMPARE(c.plate_M, 16900.0);
        QCOMPARE(c.plate_N, 23000.0);
        QCOMPARE(c.plate_V, 30000.0);
        QCOMPARE(c.conn_M, 3370.0);
        PostCheckInput in;
        in.line = checks_line(1, 100);
        in.Wy = 20;
        in.series = FramePostSeries::S100x160;
        in.variant = ConnectorVariant::V100;
        in.plate_M = 1e6;
        PostCheckResult r = check_frame_post(in);
        QVERIFY(r.checked);
        // A capacity left at zero for this series would turn the division into infinity or NaN.
        QVERIFY(std::isfinite(r.eta_plate));
        // 1e6 N*mm are 1000 N*m, and they count in full: the 0.5 or 1.5 seen with V80 is not
        // applied.
        QCOMPARE(r.plate_M.percent, 1000.0 * 100 / 16900);
        in.variant = ConnectorVariant::None;
        r = check_frame_post(in);
        // The loads are unchanged, so the zero utilisation below means "not checked", not
        // "unloaded". Read checked before relying on the percentages.
        QVERIFY(!r.checked);
        QCOMPARE(r.eta_plate, 0.0);
    }

    void level_factors()
    {
        struct Case {
            FramePostSeries s;
            int EB1, S;
            double kf, kk;
        };
        using enum FramePostSeries;
        // Between its support points kf runs linearly in S. For the 80 series at EB1 1500 it is
        // 6.25 at S 500 and 2.1 at S 1000, a slope of 0.0083 per mm, so S 999 gives 2.1083.
        // Neighbours such as 1750 / 1751 pin the steps in EB1.
        const Case cases[] = {
            {S80, 1500, 1000, 2.1, 1.3},     {S80, 1500, 1500, 1.65, 1.3},   {S80, 1500, 999, 2.1083, 1.3},
            {S80, 1500, 1001, 2.0991, 1.3},  {S80, 1500, 1250, 1.875, 1.3},  {S80, 1500, 500, 6.25, 1.3},
            {S80, 1500, 0, 8.0, 1.3},        {S80, 1500, 250, 7.125, 1.3},   {S80, 300, 1000, 1.5, 1.0},
            {S80, 301, 3500, 1.5, 1.3},      {S80, 2800, 1000, 1.79, 1.18},  {S80, 2800, 750, 3.725, 1.18},
            {S80, 1800, 2000, 1.4, 1.25},    {S80, 2200, 1300, 1.586, 1.21},
            {S100, 1750, 4000, 1.625, 1.0},  {S100, 1751, 1499, 2.96 / 1.2, 1.0},
            {S100, 2500, 2400, 1.95 / 1.2, 1.3}, {S100, 4000, 1000, 2.48 / 1.2, 1.0},
            {S100x160, 1500, 1000, 1.5, 1.0}, {S100x160, 5000, 100, 1.5, 1.0},
        };
        for (const Case& c : cases) {
            const LevelFactors f = frame_level_factors(c.s, c.EB1, c.S);
            QVERIFY2(std::abs(f.kf - c.kf) < 5e-5, qPrintable(QStringLiteral("EB1 %1 S %2: kf %3").arg(c.EB1).arg(c.S).arg(f.kf)));
            QCOMPARE(f.kk, c.kk);
        }
        QCOMPARE(round_kf(frame_level_factors(S100, 1751, 1499).kf), 2.4667);
    }

    void level_deflection_limit()
    {
        // Span 2000 mm, 100/160 posts (kf 1.5): 10.0 mm passes, 10.01 does not.
        LevelCheckInput in;
        in.S = 2000;
        in.series = FramePostSeries::S100x160;
        in.Wy = 20;
        // The check multiplies the line's deflection by kf before comparing, so dividing by 1.5
        // here puts the checked value at 10.0 mm, which is 2000 / 200.
        in.line = checks_line(10.0 / 1.5, 10);
        LevelCheckResult r = check_frame_level(in);
        QCOMPARE(FormatFloat(QStringLiteral("0.00"), r.w_checked), QStringLiteral("10,00"));
        QVERIFY(r.deflection_ok);
        in.line = checks_line(-10.01 / 1.5, 10);
        r = check_frame_level(in);
        QVERIFY(!r.deflection_ok);
        // Level 1 of the 80 series shows Mmax times kk; its stress carries kk too.
        in.series = FramePostSeries::S80;
        in.EB1 = 1500;
        in.S = 1000;
        in.line = checks_line(0, 1000);
        r = check_frame_level(in);
        QCOMPARE(r.shown_Mmax, 1300.0);
        QCOMPARE(r.sigma, 1000.0 / 20 * 1.3);
        // Only the level number changes, and the moment is shown without the 1.3.
        in.level = 2;
        QCOMPARE(check_frame_level(in).shown_Mmax, 1000.0);
    }

    void warnings_differ_within_fifteen_characters()
    {
        const QStringList all = {post_profile_warning(checks_text, 1), post_profile_warning(checks_text, 2),
                                 plate_warning(checks_text, false), connector_warning(checks_text, 1),
                                 connector_warning(checks_text, 2), connector_warning(checks_text, 3),
                                 level_deflection_warning(checks_text, 1), level_deflection_warning(checks_text, 2),
                                 level_profile_warning(checks_text, 1), level_profile_warning(checks_text, 2),
                                 level_profile_warning(checks_text, 3)};
        // A set drops duplicates, so equal sizes prove that the heads differ. The line break
        // counts as a character: "Ebene\n 3 Traste" is fifteen long, which keeps the level number
        // and the start of the next word inside the head.
        QSet<QString> heads;
        for (const QString& w : all)
            heads.insert(w.left(15));
        QCOMPARE(heads.size(), all.size());
        QCOMPARE(level_profile_warning(checks_text, 3),
                 QStringLiteral("Ebene\n 3 Trastel TP T Auslastung überschritten."));
        QCOMPARE(plate_warning(checks_text, true), QStringLiteral("Fußboden\n WBD-Halter Auslastung überschritten."));
        QCOMPARE(level_deflection_warning(checks_text, 2), QStringLiteral("Ebene\n 2 Durchbiegung > L/200."));
    }

    void diagram_scales_and_layout()
    {
        struct Scale {
            double V, D;
        };
        // A value equal to a step moves on to the next one (3 gives 5, 500 gives 1000), so the
        // curve stays below full scale. Past the last step the scale remains 1000, and 1200
        // exceeds it.
        for (const Scale c : {Scale{2.9, 3}, Scale{3, 5}, Scale{499, 500}, Scale{500, 1000}, Scale{1200, 1000},
                              Scale{-0.5, 3}, Scale{0, 3}})
            QCOMPARE(deflection_full_scale(c.V), c.D);
        for (const Scale c : {Scale{4.9, 5}, Scale{29999, 30000}, Scale{30000, 50000}, Scale{49999, 50000},
                              Scale{50000, 100000}, Scale{0, 5}})
            QCOMPARE(moment_full_scale(c.V), c.D);
        struct Layout {
            int S, yB, m, d;
        };
        // The deflection offset is 300 more than the moment offset in every row, and from span
        // 2000 on yB plus the moment offset stays at 1600. A span of exactly 4000 still belongs to
        // the lower row.
        for (const Layout c : {Layout{1000, 650, 550, 850}, Layout{2000, 850, 750, 1050}, Layout{3000, 950, 650, 950},
                               Layout{4000, 1050, 550, 850}, Layout{4001, 1150, 450, 750}}) {
            const LevelDiagramLayout l = level_diagram_layout(c.S);
            QCOMPARE(l.yB, c.yB);
            QCOMPARE(l.moment_offset, c.m);
            QCOMPARE(l.deflection_offset, c.d);
        }
        // A design force of -2000 N with factor 1.35 is shown as 1.48 kN; a
        // line without a factor is divided by 1.35.
        QCOMPARE(FormatFloat(QStringLiteral("0.00 kN"), std::abs(frame_shown_load(-2000, QStringLiteral("1,35"))) / 1000),
                 QStringLiteral("1,48 kN"));
        QCOMPARE(frame_shown_load(1350, QString()), 1000.0);
    }

private:
    // Under plain private rather than private slots, so Qt Test does not run it as a test. It
    // turns 2.96 / 1.2 = 2.46667 into 2.4667, which QCOMPARE would otherwise reject.
    static double round_kf(double v) { return std::round(v * 1e4) / 1e4; }
};

PONTIX_TEST_MAIN(TestFrameChecks)
#include "tst_frame_checks.moc"
