/*
 * Sizes a trestle in one pass, each step feeding the next. The clamp found for the pipe decides
 * whether the distance H counts; H and the total force give strut length and strut force. From
 * these come the required area, inertia and radius of gyration, and four ladders turn them and the
 * force into a first package number. That number is then raised until the package meets every
 * requirement and the width table, and the saw length and stresses follow from the final choice.
 */
#include "Trestle.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace {

constexpr double kTrestleE = 210000;       // N/mm²
constexpr double kTrestlePi = 3.1416;
constexpr double kTrestleGravity = 9.81;
constexpr double kTrestleSlenderness = 250;
constexpr double kTrestleBuckling = 2.5;

// Ladder of "value <= limit" tests from the largest limit down.
int trestle_ladder(double v, std::initializer_list<std::pair<double, int>> steps)
{
    // The steps must be listed with rising limits, because the first one that holds v wins. A
    // value above the last limit gives 6, as a strut force of 14 kN does.
    for (const auto& [limit, package] : steps)
        if (v <= limit)
            return package;
    return 6;
}

}  // namespace

const std::vector<TrestlePackage>& trestle_packages()
{
    // The row order is the package number less one. The ladders in compute_trestle repeat these
    // areas, inertias, radii and force limits as literals, so a changed row needs the same change
    // there.
    static const std::vector<TrestlePackage> p = {
        {QStringLiteral("FB-VP 12"), QStringLiteral("642012"), 109, QStringLiteral(" M12"), QStringLiteral("643012"), 0.843, 0.073, 0.294, 3.5, 178},
        {QStringLiteral("FB-VP 16"), QStringLiteral("642016"), 109, QStringLiteral(" M16"), QStringLiteral("643016"), 1.57, 0.214, 0.369, 6, 178},
        {QStringLiteral("FB-VR 15"), QStringLiteral("642115"), 396, QStringLiteral(" G 1/2"), QStringLiteral("643115"), 1.17, 0.363, 0.557, 9, 134},
        {QStringLiteral("FB-VR 20"), QStringLiteral("642120"), 396, QStringLiteral(" G 3/4"), QStringLiteral("643120"), 1.77, 1.072, 0.778, 13, 162},
        {QStringLiteral("FB-VR 25"), QStringLiteral("642125"), 396, QStringLiteral(" G 1"), QStringLiteral("643125"), 2.59, 2.684, 1.018, 13, 168},
    };
    return p;
}

const std::vector<TrestleWidthRow>& trestle_width_table()
{
    static const std::vector<TrestleWidthRow> t = {
        {160, {2.9, 4.5, 0, 0, 0}},      {180, {3.1, 4.7, 0, 0, 0}},
        {200, {3.2, 4.9, 6.8, 9.0, 9.0}}, {220, {3.4, 5.0, 7.0, 9.2, 9.2}},
        {240, {3.5, 5.3, 7.2, 9.5, 9.5}}, {260, {3.5, 5.5, 7.5, 9.8, 9.8}},
        {280, {3.5, 5.6, 7.7, 10.0, 10.0}}, {300, {3.5, 5.8, 7.9, 10.3, 10.3}},
        {320, {3.5, 6.0, 8.1, 10.5, 10.5}}, {340, {3.5, 6.0, 8.4, 10.8, 10.8}},
        {360, {3.5, 6.0, 8.6, 11.1, 11.1}}, {380, {3.5, 6.0, 8.8, 11.3, 11.3}},
        {400, {3.5, 6.0, 9.0, 11.4, 11.4}}, {420, {3.5, 6.0, 9.0, 11.7, 11.7}},
        {440, {3.5, 6.0, 9.0, 12.0, 12.0}}, {460, {3.5, 6.0, 9.0, 12.2, 12.2}},
        {480, {3.5, 6.0, 9.0, 12.5, 12.5}}, {500, {3.5, 6.0, 9.0, 12.7, 12.7}},
        {520, {3.5, 6.0, 9.0, 13.0, 13.0}}, {540, {3.5, 6.0, 9.0, 13.0, 13.0}},
    };
    return t;
}

double trestle_default_span(double Da)
{
    // Da = 114.3 gives 4.3575, rounded to 4.4 m; the 6 m cap is reached at Da = 180.
    double lst = Da > 0 ? Da / 40 + 1.5 : 0;
    if (lst > 6)
        lst = 6;
    return parse_number(FormatFloat(QStringLiteral("0.0"), lst));
}

int trestle_clamp_for(const std::vector<TrestleClamp>& clamps, double Da)
{
    // Two diameters as near as each other, within what the catalogue's one
    // decimal can tell apart, are a tie (42.2 lies as near 42.0 as 42.4).
    constexpr double kTie = 1e-6;
    int best = -1;
    double bestGap = 0;
    for (int k = 0; k < static_cast<int>(clamps.size()); ++k) {
        const double D = clamps[size_t(k)].D;
        if (!(D - 1 < Da && Da < D + 1))
            continue;
        const double gap = std::fabs(D - Da);
        if (best < 0 || gap < bestGap - kTie) {
            best = k;
            bestGap = gap;
        }
    }
    return best;
}

TrestleResult compute_trestle(const TrestleInput& in)
{
    TrestleResult r;
    const double Di = in.Da - 2 * in.s > 0 ? in.Da - 2 * in.s : 0;

    r.clampIndex = trestle_clamp_for(in.clamps, in.Da);
    if (r.clampIndex >= 0) {
        const TrestleClamp& c = in.clamps[size_t(r.clampIndex)];
        r.D = c.D;
        if (in.type == 0)
            r.K1 = c.AK1, r.K3 = c.AK3, r.K4 = c.AK4;
        else if (in.type == 1)
            r.K1 = c.BK1, r.K3 = c.BK3, r.K4 = c.BK4;
    }

    r.LST = in.defaultSpan ? trestle_default_span(in.Da) : in.LST;
    r.hTooSmall = in.H <= r.D / 2 + 100;
    // Without a clamp H becomes 0, so strut length and hole pattern vanish, while the force is
    // still worked out. The check above uses the entered H, which is then compared with 100 alone.
    r.H = r.D == 0 ? 0 : in.H;

    // The trestle carries the force in either direction.
    const double FP = std::fabs(in.FP);
    // The weight of one span adds to the fixed-point force: 20 kg/m over 4.4 m is 0.863 kN.
    r.FPtotal = in.G * r.LST * kTrestleGravity / 1000 + FP;
    if (in.type == 0)
        r.FS = r.FPtotal / 2.72, r.L = r.H * 1.47;
    else if (in.type == 1)
        r.FS = r.FPtotal / 1.96, r.L = r.H * 1.18;

    r.Areq = r.FS * 1000 / (in.sigmaZul * 100);
    // Euler buckling with the safety factor 2.5. FS from kN to N (·1000) and mm⁴ to cm⁴ (/10000)
    // leave the 10 in the divisor.
    r.Ireq = r.L * r.L * kTrestleBuckling * r.FS / (kTrestleE * kTrestlePi * kTrestlePi * 10);
    r.ireq = r.L / 10 / kTrestleSlenderness;
    r.byArea = trestle_ladder(r.Areq, {{0.843, 1}, {1.17, 3}, {1.57, 2}, {1.77, 4}, {2.59, 5}});
    r.byInertia = trestle_ladder(r.Ireq, {{0.073, 1}, {0.214, 2}, {0.363, 3}, {1.072, 4}, {2.684, 5}});
    r.bySlenderness = trestle_ladder(r.ireq, {{0.294, 1}, {0.369, 2}, {0.557, 3}, {0.778, 4}, {1.018, 5}});
    r.byForce = trestle_ladder(r.FS, {{3.5, 1}, {6, 2}, {9, 3}, {13, 4}});
    // Example: FS = 10 kN, L = 1000 mm and 160 N/mm² need 0.625 cm², 1.206 cm⁴ and 0.4 cm. The
    // ladders give 1, 5, 3 and 4, so the search starts at package 5.
    r.preliminary = std::max({r.byArea, r.byInertia, r.bySlenderness, r.byForce});

    r.holePattern = r.H > 0;
    // LB is rounded to whole millimetres before the step down to 20: 399.6 counts as 400 and keeps
    // row 400, where the raw value would fall to 380.
    if (r.holePattern) {
        if (in.type == 0)
            r.LB = r.H * 0.83 + r.K3, r.LL = r.H * 2 + r.K4;
        else if (in.type == 1)
            r.LB = r.H * 0.48 + r.K3, r.LL = r.H * 1.15 + r.K4;
        // The width row is taken from the shown whole millimetres.
        r.LBr = static_cast<int>(std::trunc(parse_number(FormatFloat(QStringLiteral("0"), r.LB)) / 20)) * 20;
    }

    const TrestleWidthRow* row = nullptr;
    for (const TrestleWidthRow& w : in.widths)
        if (w.LB == r.LBr)
            row = &w;
    // The bound of 5 protects the index into perm, which has five entries even if the input brings
    // more packages.
    const auto valid = [&](int a) { return a >= 1 && a <= static_cast<int>(in.packages.size()) && a <= 5; };
    const auto perm_of = [&](int a) { return row && valid(a) ? row->perm[a - 1] : 0.0; };

    // The package must meet every requirement itself: the ladders alone can
    // pick the tube of package 3, whose area is smaller than the rod's of
    // package 2, and within the table's widths the width step repeats until
    // the permissible force is above FS.
    const auto meets = [&](int a) {
        // With Areq = 1.2 the area ladder says 2, but another ladder may raise the choice to 3,
        // whose 1.17 cm² is too small; this test then moves it on to 4.
        const TrestlePackage& p = in.packages[a - 1];
        if (p.A < r.Areq || p.I < r.Ireq || p.i < r.ireq || r.FS > p.forceLimit)
            return false;
        return row == nullptr || perm_of(a) > r.FS;
    };
    // Above 540 mm there is no row either, but no extra step is taken: the width test drops out
    // and the package's own limits decide.
    int a = r.preliminary;
    // Below the table (and with no hole pattern) no width permits anything:
    // one step up, as for a package not permitted.
    if (row == nullptr && r.LBr <= 540)
        ++a;
    while (valid(a) && !meets(a))
        ++a;
    r.package = valid(a) ? a : 0;
    // When no package fits, permissible force and deduction are still reported for the preliminary
    // one, or as 0 if that is 6.
    r.perm = perm_of(r.package ? r.package : r.preliminary);

    r.deduction = valid(r.preliminary) ? in.packages[r.preliminary - 1].deduction : 0;
    if (r.package)
        r.deduction = in.packages[r.package - 1].deduction;
    r.Lsaw = r.L - r.K1 - r.deduction;
    r.sawOk = r.Lsaw >= 40;

    r.sigmaR = in.Da > Di && Di > 0 ? FP * 1000 / ((in.Da * in.Da - Di * Di) * 0.7854) : 0;
    // The rounded stress is compared, as a reader would see it: 40.4 counts as 40 and stays
    // unmarked, 40.6 counts as 41.
    r.pipeStressRed = in.specialSupport && parse_number(FormatFloat(QStringLiteral("0"), r.sigmaR)) > 40;

    if (r.package) {
        const TrestlePackage& p = in.packages[r.package - 1];
        r.strutStress = r.FS * 1000 / (p.A * 100);
        r.slenderness = r.L / (p.i * 10);
        if (r.FS > 0 && r.L > 0) {
            r.bucklingComputed = true;
            // The inverse of the Ireq formula: a package with exactly I = Ireq comes out at 2.5.
            // In the example above, package 5 with 2.684 cm⁴ reaches about 5.56. FS and L are
            // divisors, hence the guard.
            r.bucklingSafety = p.I * 10000 * kTrestleE * kTrestlePi * kTrestlePi / (r.L * r.L * r.FS * 1000);
        }
    }
    return r;
}
