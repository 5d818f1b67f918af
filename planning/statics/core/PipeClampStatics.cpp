/*
 * Works out the member forces of a braced pipe clamp and fills the two result grids from them. The
 * element rows are first summed into a horizontal and a vertical force and searched for a left and
 * a right strut; which struts exist picks one of three sets of formulas. The forces go into the
 * captions as rounded text, and the grids read them back from there, so the captions must be
 * written before the grids. The last pass judges the grid texts row by row and composes the
 * warning.
 */
#include "PipeClampStatics.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace {
QString kn(double v)
{
    return FormatFloat(QStringLiteral("0.00 kN"), v);
}

QString nm(double v)
{
    return FormatFloat(QStringLiteral("0.00 Nm"), v);
}

QString f2(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

// Used for the member forces; grid_rad serves the permissible strut forces in the grid.
double rad(double degrees)
{
    return degrees * 3.141592653589793 / 180.0;
}

// Takes pi as 3.1416, the value whose square stands in clamp_buckling_load. Merging it with rad
// could change the last digit of a grid cell.
double grid_rad(double degrees)
{
    return degrees * 3.1416 / 180.0;
}
}  // namespace

// I * 2100 is the stiffness in N*m^2 and the factor 1000 turns it into kN*mm^2, so L stays in mm.
// For I = 1 cm^4 and L = 1000 mm the result is about 8.29 kN. L must not be 0; the caller checks
// that.
double clamp_buckling_load(double I, double L)
{
    return 9.86965056 * (I * 2100.0) * 1000.0 / (2.5 * L * L);
}

ClampResult pipe_clamp_statics(const ClampInput& in)
{
    ClampResult r;
    // Captions that no branch below writes keep their text from before the run.
    r.panels = in.previous;
    // Step 1: gather.
    for (const ClampElement& e : in.elements) {
        if (e.LK == QLatin1String("MOK"))
            r.H += e.Kraft2;
        if (e.LK == QLatin1String("RR") || e.LK == QLatin1String("KF"))
            r.V += e.Kraft1;
        // With several struts on one side the last one sets the angle; a side without a strut
        // keeps the default of 45 degrees.
        if (e.LK == QLatin1String("UG")) {
            const int dir = int(std::trunc(e.Richtung));
            if (dir == 12) {
                r.left = true;
                r.alphaL = std::trunc(e.W11);
            } else if (dir == 13) {
                r.right = true;
                r.alphaR = std::trunc(e.W11);
            }
        }
    }
    auto& p = r.panels.captions;
    const double H = r.H, V = r.V, aL = rad(r.alphaL), aR = rad(r.alphaR), D = in.D;
    const bool caseA = r.left && r.right, caseB = r.left && !r.right, caseC = !r.left && r.right;
    // Step 3: member forces.
    if (caseA) {
        // Each strut takes half of H. With H = 2 and both angles 45 degrees the right strut gets
        // 1.41 kN, the left one -1.41 kN (tension), and the moment is 0 because the two tangents
        // cancel.
        const double h = H / 2;
        const double MH = (h * std::tan(aL) - h * std::tan(aR)) * D / 2;
        if (H != 0 || V != 0) {
            p[RSrechts] = kn(H != 0 ? h / std::cos(aR) : 0);
            p[RSyR] = kn(H != 0 ? -h * std::tan(aR) : 0);
            p[RSlinks] = kn(H != 0 ? -h / std::cos(aL) : 0);
            p[RSyL] = kn(H != 0 ? h * std::tan(aL) : 0);
            p[RS_LR] = nm(H != 0 ? MH : 0);
        }
        if (V != 0)
            p[RSy] = kn(-V);
    } else if (caseB) {
        const double MH = H != 0 ? H * std::tan(aL) * D / 2 : 0;
        if (H != 0 || V != 0) {
            p[RSrechts] = kn(0);
            p[RSyR] = kn(0);
            p[RSlinks] = kn(H != 0 ? H / std::cos(aL) : 0);
            p[RSyL] = kn(H != 0 ? H * std::tan(aL) : 0);
            p[RS_LR] = nm(MH);
        }
        // The vertical force adds its own moment, so RS_LR is written again with the sum. For H =
        // 1, V = 2, 45 degrees and D = 100 that is 50 + 50 = 100 Nm; with only a right strut the
        // second part is subtracted.
        if (V != 0) {
            p[RSy] = kn(-V);
            p[RS_LR] = nm(MH + (V / 2) * D / 2);
        }
    } else if (caseC) {
        const double MH = H != 0 ? H * std::tan(aR) * D / 2 : 0;
        if (H != 0 || V != 0) {
            p[RSrechts] = kn(H != 0 ? -H / std::cos(aR) : 0);
            p[RSyR] = kn(H != 0 ? -H * std::tan(aR) : 0);
            p[RSlinks] = kn(0);
            p[RSyL] = kn(0);
            p[RS_LR] = nm(MH);
        }
        if (V != 0) {
            p[RSy] = kn(-V);
            p[RS_LR] = nm(MH - (V / 2) * D / 2);
        }
    }
    // Reads a force from its caption, so the grids carry the two-decimal value that is displayed.
    const auto back = [&](ClampPanel which) { return parse_number(p[which]); };

    // Steps 4 and 6: the grids; step 2 emptied rows 2..4 of both.
    r.knick[0] = in.knickRow1;
    QStringList unmeasurable;
    if (caseA || caseB || caseC) {
        r.gridsWritten = true;
        r.knick[0] = {};
        const double share = caseA ? in.Fx / 2 : in.Fx;
        size_t row = 0;
        for (const ClampElement& e : in.elements) {
            // The grids have room for three elements; further supports and struts are left out.
            if (row >= 3)
                break;
            const bool smd = e.LK == QLatin1String("SMD");
            const bool ug = e.LK == QLatin1String("UG");
            if (!smd && !ug)
                continue;
            auto& b = r.reactions[row];
            auto& k = r.knick[row];
            const bool leftSide = int(std::trunc(e.X)) < in.xC;
            // With a single strut, only UG rows on that strut's side of the clamp get forces. An
            // element exactly at xC counts as right.
            const bool sideWritten = caseA || (caseB && leftSide) || (caseC && !leftSide);
            b[0] = k[0] = e.Bauteil;
            const bool measurable = e.XL1 > 0;
            if (!measurable)
                unmeasurable << e.Bauteil;
            // The inertia comes from W02 for a support element and from W01 for a strut. A length
            // of 0 never reaches the division; its cell stays empty and the element is named in
            // the warning.
            const double Fk = measurable ? clamp_buckling_load(smd ? e.W02 : e.W01, e.XL1) : 0.0;
            if (smd) {
                double cap = 0;
                // The order must match in.supportElements, since the index found there picks the
                // capacity. A designation not in that list leaves the permissible cells empty.
                static const double capacity[] = {2.40, 2.40, 4.30, 4.50, 6.50};
                for (size_t i = 0; i < in.supportElements.size(); ++i)
                    if (e.Bauteil == in.supportElements[i])
                        cap = capacity[i];
                b[1] = e.Xtext;
                b[2] = e.Ytext;
                b[3] = b[8] = cap > 0 ? f2(cap) : QString();
                b[4] = f2(back(RSy));
                b[9] = f2(0);
                k[1] = e.Xtext;
                k[2] = e.Ytext;
                k[3] = e.XL1text;
                k[4] = back(RSy) < 0 ? in.tension : f2(back(RSy));
                k[5] = measurable ? f2(Fk) : QString();
            } else {
                b[1] = FormatFloat(QStringLiteral("0"), std::trunc(e.X));
                b[2] = e.Ytext;
                // The strut's permissible force is split by its angle: 5 kN at 30 degrees gives
                // 4.33 in column 8 and 2.50 in column 3, which the check pass compares with Fy.
                b[8] = f2(e.Kraft1 * std::cos(grid_rad(e.W11)));
                b[3] = f2(e.Kraft1 * std::sin(grid_rad(e.W11)));
                k[1] = e.Xtext;
                k[2] = e.Ytext;
                k[3] = FormatFloat(QStringLiteral("0"), e.XL1);
                if (sideWritten) {
                    b[4] = f2(back(leftSide ? RSyL : RSyR));
                    b[9] = f2(share);
                    const double N = back(leftSide ? RSlinks : RSrechts);
                    k[4] = N < 0 ? in.tension : f2(N);
                    k[5] = measurable ? f2(Fk) : QString();
                    k[6] = FormatFloat(QStringLiteral("0"), leftSide ? in.slendernessLeft : in.slendernessRight);
                }
            }
            ++row;
        }
    }

    // Step 7: the check pass. Tension hangs the pipe from the rod, so the
    // vertical forces count by their magnitude; only compression buckles.
    for (size_t k = 0; k < 3; ++k) {
        const auto& b = r.reactions[k];
        const auto& kn_ = r.knick[k];
        const double Fy = std::fabs(parse_number(b[4]));
        const double Fyzul = parse_number(b[3]);
        const double Fx = parse_number(b[7]);
        const double Fxzul = parse_number(b[6]);
        bool hit = false;
        if (Fy > Fyzul) {
            r.warning = b[0] + QStringLiteral(" - ") + FloatToStr(Fy) + QStringLiteral(" kN > Fy zul");
            hit = true;
        }
        if (Fx > Fxzul) {
            r.warning = b[0] + QStringLiteral(" - ") + FloatToStr(Fx) + QStringLiteral(" kN > Fx zul");
            hit = true;
        }
        // The first row with a breach ends the pass, so its warning is not replaced by one from a
        // later row.
        if (hit)
            break;
        const double N = parse_number(kn_[4]);
        const double Fk = parse_number(kn_[5]);
        // An empty Fk cell means that no buckling load was computed, so the row is not judged for
        // buckling.
        if (N > Fk && !kn_[5].isEmpty()) {
            r.warning = kn_[0] + QLatin1Char(' ') + in.buckling + QStringLiteral(" - ") + FloatToStr(N)
                + QStringLiteral(" kN > Fk zul");
            break;
        }
    }
    // Appended after the check pass, because that pass assigns the warning text and would
    // overwrite these lines.
    for (const QString& name : unmeasurable)
        r.warning += (r.warning.isEmpty() ? QString() : QStringLiteral("\n")) + name + QStringLiteral(": ")
            + in.lengthZero + QStringLiteral(" = 0");
    return r;
}
