/*
 * Checks the posts and beams of a portal frame against stress, capacity and deflection limits, and
 * supplies the warning texts and drawing scales that go with the results. The post and level
 * checks first reduce a line of points to its extremes, derive a stress from the largest moment
 * and turn it into a colour verdict. The post check then goes on to plate and connectors with
 * capacities looked up by series, while the level check corrects deflection and stress with
 * tabulated factors. The functions keep no state between calls; results travel only through the
 * returned structures.
 */
#include "FrameChecks.h"

#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace framestatics {

FrameCapacities frame_capacities(FramePostSeries series)
{
    switch (series) {
    case FramePostSeries::S80:
        return {2430, 13900, 6370, 17000, 30000};
    case FramePostSeries::S100:
        return {3370, 26300, 10800, 20000, 30000};
    case FramePostSeries::S100x160:
        // The plate of the 100 x 160 series; its levels join with the
        // connectors of the 100 series.
        return {3370, 26300, 16900, 23000, 30000};
    }
    // Reached only by a series value outside the three cases; check_frame_post tests the result
    // with complete() before it divides by a capacity.
    return {};
}

// Both limits are strict: a stress exactly at frame_fyd is still Yellow and one exactly at 80 % of
// it still Lime. An infinite stress from a zero Wy comes out Red.
Verdict stress_verdict(double sigma)
{
    if (sigma > frame_fyd)
        return Verdict::Red;
    if (sigma > 0.8 * frame_fyd)
        return Verdict::Yellow;
    return Verdict::Lime;
}

// Takes per cent, not a ratio: 80.0 is still Lime, 100.0 still Yellow.
Verdict utilisation_verdict(double eta)
{
    if (eta > 100.0)
        return Verdict::Red;
    if (eta > 80.0)
        return Verdict::Yellow;
    return Verdict::Lime;
}

// Widens the default LineExtremes point by point, so an empty line returns those defaults
// unchanged.
LineExtremes line_extremes(const std::vector<LinePoint>& line)
{
    LineExtremes e;
    for (const LinePoint& p : line) {
        e.wmax = std::max(e.wmax, p.w);
        e.wmin = std::min(e.wmin, p.w);
        e.Mmax = std::max(e.Mmax, p.M);
        e.Mmin = std::min(e.Mmin, p.M);
    }
    return e;
}

// Scales the two posts by one common factor per quantity, so that their curves stay comparable.
// The largest moment maps to 100 units, with the factor capped at 10: a moment of 50 gives 2, one
// of 5 would give 20 and gets 10. A quantity that is zero throughout keeps its factor from
// previous, which also avoids dividing by zero.
DrawingFactors frame_drawing_factors(const LineExtremes& post1, const LineExtremes& post2, int n,
                                     DrawingFactors previous)
{
    DrawingFactors f = previous;
    const double Mall = std::max({post1.Mabs(), post2.Mmax, -post2.Mmin});
    if (Mall != 0.0)
        f.fM = std::min(std::abs(100.0 / Mall), 10.0);
    const double wall = std::max({post1.wabs(), post2.wmax, -post2.wmin});
    // Target size of the largest deflection; with n up to 2 a deflection of 0.02 gives 30 / 0.02 =
    // 1500, with larger n 500.
    const double k = n <= 2 ? 30.0 : 10.0;
    if (wall != 0.0)
        f.fB = std::min(std::abs(k / wall), 5000.0);
    return f;
}

// Extremes, stress and profile verdict are filled in every case. Without a connector variant or
// complete capacities the function returns early with a reason, leaving checked and the plate and
// connector results at their defaults, so callers must look at checked before using those.
PostCheckResult check_frame_post(const PostCheckInput& in)
{
    PostCheckResult r;
    r.ext = line_extremes(in.line);
    const double Mabs = r.ext.Mabs();
    r.sigma = in.Wy != 0.0 ? Mabs / in.Wy : (Mabs != 0.0 ? INFINITY : 0.0);
    r.eta_profile = r.sigma * 100.0 / frame_fyd;
    r.profile = stress_verdict(r.sigma);

    const FrameCapacities cap = frame_capacities(in.series);
    if (in.variant == ConnectorVariant::None) {
        r.not_checked_reason = QStringLiteral("connector");
        return r;
    }
    if (!cap.complete()) {
        r.not_checked_reason = QStringLiteral("capacity");
        return r;
    }
    r.checked = true;
    const bool v80 = in.variant == ConnectorVariant::V80;
    const double N1 = in.N1;
    // Loads of levels the frame does not have are ignored, whatever the input holds: N2 counts
    // only for n of 4 or 6, N3 only for 6. M2 and M3 follow the same rule below.
    const double N2 = in.n == 4 || in.n == 6 ? in.N2 : 0.0;
    const double N3 = in.n == 6 ? in.N3 : 0.0;
    const double sumN = N1 + N2 + N3;
    const double a = in.a;
    const double NG = in.H * in.G * 9.81 / 1000.0;
    const double NA = NG + sumN;
    // The reduced kM and kE need all conditions together; otherwise both keep their defaults from
    // PostCheckResult. They act only on the V80 variant, kM on the plate moment and kE on M1.
    if (v80 && in.EB1 > 300 && in.EB1 <= 3000 && in.series == FramePostSeries::S80 && in.S <= 3000) {
        r.kM = 0.5;
        r.kE = 0.25;
    }
    const double MA = v80 ? std::abs(in.plate_M) / 1000.0 * r.kM : std::abs(in.plate_M) / 1000.0;
    const double VA = std::abs(in.plate_V);
    // Moment and normal force add up: 50 % and 40 % give 90 %, a Yellow plate. Shear is reported
    // in plate_V but does not enter this sum.
    r.eta_plate = MA * 100.0 / cap.plate_M + NA * 100.0 / cap.plate_N;
    r.plate_M = {cap.plate_M, MA, MA * 100.0 / cap.plate_M};
    r.plate_N = {cap.plate_N, NA, NA * 100.0 / cap.plate_N};
    r.plate_V = {cap.plate_V, VA, VA * 100.0 / cap.plate_V};
    r.plate = utilisation_verdict(r.eta_plate);

    double M1 = v80 ? std::abs(in.M1 * r.kE / 1000.0) : std::abs(in.M1) * 0.85 / 1000.0;
    double M2 = in.n == 4 || in.n == 6 ? std::abs(in.M2) / 1000.0 : 0.0;
    double M3 = in.n == 6 ? std::abs(in.M3) / 1000.0 : 0.0;
    // The moment at the connector, reduced from the joint by the lever.
    const double lever = v80 ? 290.0 : 370.0;
    // With a = 1000 the factor is 0.71 for V80 and 0.63 otherwise; a = 0 gives 0 instead of a
    // division by zero.
    const double red = a != 0.0 ? (a - lever) / a : 0.0;
    M1 *= red;
    M2 *= red;
    M3 *= red;
    if (v80) {
        // In V80 the first level adds its moment and normal shares, while the upper two take the
        // larger one: 30 % and 60 % make 90 % on level 1 but 60 % above it. Other variants count
        // the moment alone.
        r.eta_conn[0] = M1 * 100.0 / cap.conn_M + N1 * 100.0 / cap.conn_N;
        r.eta_conn[1] = std::max(M2 * 100.0 / cap.conn_M, N2 * 100.0 / cap.conn_N);
        r.eta_conn[2] = std::max(M3 * 100.0 / cap.conn_M, N3 * 100.0 / cap.conn_N);
    } else {
        r.eta_conn[0] = M1 * 100.0 / cap.conn_M;
        r.eta_conn[1] = M2 * 100.0 / cap.conn_M;
        r.eta_conn[2] = M3 * 100.0 / cap.conn_M;
    }
    for (int i = 0; i < 3; ++i)
        r.conn[i] = utilisation_verdict(r.eta_conn[i]);
    r.conn_M1 = {cap.conn_M, M1, M1 * 100.0 / cap.conn_M};
    r.conn_N = {cap.conn_N, sumN, sumN * 100.0 / cap.conn_N};
    return r;
}

namespace {

// The 80 series' deflection factors at the spans 500, 1000 and 1500 mm of
// one band; in between the factor runs linearly, and below 500 mm it rises
// linearly to 8.0 at 0.
double frame_band_factor(double v500, double v1000, double v1500, int S)
{
    // Tested from the longest span down, so each later branch knows its upper bound. For 2.1 at
    // 1000 and 1.65 at 1500, a span of 1250 gives 2.1 - 0.225 = 1.875.
    if (S >= 1500)
        return v1500;
    if (S >= 1000)
        return v1000 + (S - 1000) * (v1500 - v1000) / 500.0;
    if (S >= 500)
        return v500 + (S - 500) * (v1000 - v500) / 500.0;
    return 8.0 + S * (v500 - 8.0) / 500.0;
}

}  // namespace

// Looks up the deflection factor kf and the moment factor kk by series, height EB1 and span S.
// S100x160, and S80 with EB1 outside 301 to 3000, get the LevelFactors defaults.
LevelFactors frame_level_factors(FramePostSeries series, int EB1, int S)
{
    LevelFactors f;
    if (series == FramePostSeries::S80) {
        struct Band {
            double s3000, s2500, s2000, v1500, v1000, v500, kk;
        };
        static const Band bands[4] = {{1.45, 1.5, 1.55, 1.65, 2.1, 6.25, 1.3},
                                      {1.33, 1.35, 1.4, 1.5, 1.95, 5.93, 1.25},
                                      {1.25, 1.27, 1.31, 1.41, 1.85, 5.75, 1.21},
                                      {1.2, 1.22, 1.25, 1.35, 1.79, 5.66, 1.18}};
        int b = -1;
        if (EB1 > 300 && EB1 <= 1500)
            b = 0;
        else if (EB1 > 1500 && EB1 <= 2000)
            b = 1;
        else if (EB1 > 2000 && EB1 <= 2500)
            b = 2;
        else if (EB1 > 2500 && EB1 <= 3000)
            b = 3;
        if (b < 0)
            return f;
        const Band& t = bands[b];
        f.kk = t.kk;
        // The tests run on purpose without else: the last one that holds wins, so their descending
        // order matters. S = 1800 in the first band passes 1.45 and 1.5 and ends at 1.55. Above
        // 3000 kf keeps its default although kk is already set.
        if (S <= 3000)
            f.kf = t.s3000;
        if (S <= 2500)
            f.kf = t.s2500;
        if (S <= 2000)
            f.kf = t.s2000;
        if (S <= 1500)
            f.kf = frame_band_factor(t.v500, t.v1000, t.v1500, S);
        return f;
    }
    if (series == FramePostSeries::S100) {
        // Rows: S >= 4000, < 4000, < 3500, < 3000, < 2500, < 2000, < 1500.
        static const double kf[6][7] = {{1.95, 1.96, 1.98, 2.05, 2.28, 2.6, 3.2},
                                        {1.84, 1.85, 1.87, 1.9, 2.08, 2.19, 2.96},
                                        {1.79, 1.8, 1.81, 1.83, 1.95, 2.04, 2.78},
                                        {1.7, 1.71, 1.73, 1.75, 1.85, 1.97, 2.65},
                                        {1.63, 1.64, 1.65, 1.69, 1.77, 1.89, 2.56},
                                        {1.55, 1.56, 1.57, 1.63, 1.71, 1.82, 2.48}};
        // kk of bands 7 and 10 in the rows S < 3000 .. S < 1500 (0: unchanged).
        static const double kk7[4] = {1.15, 1.3, 1.15, 1.0};
        static const double kk10[4] = {1.1, 1.2, 1.1, 1.0};
        // Unlike the S80 bands, these are open at both ends, so any EB1 finds a row.
        int b = 0;
        if (EB1 <= 1750)
            b = 0;
        else if (EB1 <= 2250)
            b = 1;
        else if (EB1 <= 2750)
            b = 2;
        else if (EB1 <= 3250)
            b = 3;
        else if (EB1 <= 3750)
            b = 4;
        else
            b = 5;
        const int limits[7] = {-1, 4000, 3500, 3000, 2500, 2000, 1500};
        // Here too the last applying row wins, so the loop must not stop at the first match. S =
        // 2700 matches rows 1 to 3 and ends with row 3; for b = 2 that is kf 1.83 and kk 1.15. The
        // -1 limit of row 0 is never compared.
        for (int row = 0; row < 7; ++row) {
            const bool applies = row == 0 ? S >= 4000 : S < limits[row];
            if (!applies)
                continue;
            f.kf = kf[b][row];
            if (row >= 3 && b == 2)
                f.kk = kk7[row - 3];
            if (row >= 3 && b == 5)
                f.kk = kk10[row - 3];
        }
        // Applies to kf only, after the row is settled: 1.83 becomes 1.525.
        f.kf /= 1.2;
        return f;
    }
    return f;
}

// The factors depend on EB1 whichever level is checked. kk enters the stress at all levels, but
// the displayed maximum moment only at level 1 of S80.
LevelCheckResult check_frame_level(const LevelCheckInput& in)
{
    LevelCheckResult r;
    std::vector<LinePoint> member;
    member.reserve(in.line.size() + 2);
    // Points beyond last_u must not influence the extremes of this beam.
    for (const LinePoint& p : in.line)
        if (p.u <= in.last_u)
            member.push_back(p);
    // The joint moments take part in the extremes as extra points with zero position and
    // deflection.
    if (in.joints) {
        member.push_back({0, 0, in.M_left});
        member.push_back({0, 0, in.M_right});
    }
    r.ext = line_extremes(member);
    r.factors = frame_level_factors(in.series, in.EB1, in.S);
    r.w_checked = std::abs(r.ext.wext() * r.factors.kf);
    // A span of 2700 allows 13.5; a deflection exactly at the limit passes.
    r.deflection_ok = !(r.w_checked > in.S / 200.0);
    r.shown_Mmax = r.ext.Mmax;
    if (in.level == 1 && in.series == FramePostSeries::S80)
        r.shown_Mmax = r.ext.Mmax * r.factors.kk;
    const double Mabs = r.ext.Mabs();
    r.sigma = in.Wy != 0.0 ? Mabs / in.Wy * r.factors.kk : (Mabs != 0.0 ? INFINITY : 0.0);
    r.eta = r.sigma * 100.0 / frame_fyd;
    r.profile = stress_verdict(r.sigma);
    return r;
}

QString frame_profile_prefix()
{
    return QStringLiteral("TP T");
}

QString post_profile_warning(const TextSource& text, int post)
{
    // arg() acts on the literal alone, before the joining, so a per cent sign in the supplied
    // texts is never taken for a placeholder.
    return text(715) + QStringLiteral("\n %1 Trastel ").arg(post) + frame_profile_prefix() + QLatin1Char(' ')
        + text(1029) + QLatin1Char('.');
}

QString plate_warning(const TextSource& text, bool floor)
{
    return text(floor ? 103 : 59) + QStringLiteral("\n ") + text(288) + QLatin1Char(' ') + text(1029)
        + QLatin1Char('.');
}

QString connector_warning(const TextSource& text, int level)
{
    return text(680) + QStringLiteral("\n %1 STA ").arg(level) + frame_profile_prefix() + QLatin1Char(' ')
        + text(1029) + QLatin1Char('.');
}

QString level_deflection_warning(const TextSource& text, int level)
{
    return text(680) + QStringLiteral("\n %1 ").arg(level) + text(440) + QStringLiteral(" > L/200.");
}

QString level_profile_warning(const TextSource& text, int level)
{
    return text(680) + QStringLiteral("\n %1 Trastel ").arg(level) + frame_profile_prefix() + QLatin1Char(' ')
        + text(1029) + QLatin1Char('.');
}

QString not_checked_text()
{
    return QStringLiteral("not checked");
}

QString not_checked_warning(const TextSource& text, int post)
{
    return text(288) + QStringLiteral(" / STA %1: ").arg(post) + not_checked_text() + QLatin1Char('.');
}

}  // namespace framestatics

namespace framestatics {

// Picks the first step strictly above V, so a peak on a step moves to the next one: 5 gives 10.
// From 500 on the scale stays at 1000.
double deflection_full_scale(double V)
{
    if (V >= 500)
        return 1000;
    for (double d : {3.0, 5.0, 10.0, 30.0, 50.0, 100.0, 300.0, 500.0})
        if (d > V)
            return d;
    return 1000;
}

// Same strict rule as deflection_full_scale with finer steps: 300 gives 500, and from 50000 on the
// scale is 100000.
double moment_full_scale(double V)
{
    if (V >= 50000)
        return 100000;
    for (double d : {5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 300.0, 500.0, 1000.0, 2000.0, 3000.0, 5000.0, 10000.0,
                     20000.0, 30000.0, 50000.0})
        if (d > V)
            return d;
    return 100000;
}

// Span limits belong to the smaller layout: S = 3000 still gets the 950 row, 3001 the 1050 one.
LevelDiagramLayout level_diagram_layout(int S)
{
    if (S > 4000)
        return {1150, 450, 750};
    if (S > 3000)
        return {1050, 550, 850};
    if (S > 2000)
        return {950, 650, 950};
    if (S > 1000)
        return {850, 750, 1050};
    return {650, 550, 850};
}

// Divides the load factor back out for display: a blank factor counts as 1.35, so 2.7 shows as
// 2.0. A factor of 0 returns P unchanged instead of dividing by zero.
double frame_shown_load(double P, const QString& factor)
{
    const double gamma = factor.trimmed().isEmpty() ? 1.35 : StrToFloat(factor);
    return gamma != 0 ? P / gamma : P;
}

}  // namespace framestatics
