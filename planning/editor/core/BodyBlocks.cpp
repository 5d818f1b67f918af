#include "BodyBlocks.h"

#include "EditorGeometry.h"
#include "EditorRow.h"

#include <cmath>

namespace {
int whole_or_zero(double v)
{
    return std::isfinite(v) ? static_cast<int>(v) : 0;
}
}  // namespace

SupportElementPlace support_element_place(const BodyMap& m, int q, double X, double Y, double XL1, double lagex0,
                                          double pipe_diameter)
{
    SupportElementPlace p;
    p.xi = m.k >= 1 ? whole_or_zero(lagex0) : whole_or_zero(X);
    double y = m.G;
    // Upward in a wall construction: on the far side of the rail.
    if (q == 0 && m.k == 0)
        y = m.G - m.s * m.u / 100;
    y += m.d;
    if ((q == 0 && m.k == 1) || (q == 2 && m.k == 2))
        y -= Y * m.s / 100;
    // Under a pipe clamp the element stands on the pipe's top.
    if (q == 10)
        y -= m.s * (pipe_diameter / 2) / 100;
    p.y = y;
    p.length = XL1 < 100 ? 100 : XL1;
    return p;
}

bool body_level_is_depth(const QString& bauteil)
{
    return bauteil == QLatin1String("Wand links") || bauteil == QLatin1String("Wand rechts") ||
           bauteil == QLatin1String("Fussboden") || bauteil == QLatin1String("Sockel-F");
}

double body_reference_y(const BodyMap& m, bool depth, double level, double h0)
{
    const double v = depth ? level : -level;
    return m.G + m.d + m.s * v / 100 + m.s * h0 / 100;
}

double slab_length(int canvas_width_px, int s, double right_wall_x, double left_wall_x, double member_length)
{
    double lc = s > 0 ? canvas_width_px * 100 / s : 0;
    if (right_wall_x > 0)
        lc = right_wall_x;
    lc -= left_wall_x;
    if (member_length > lc)
        lc = member_length;
    return lc;
}

double positive_or_zero(double v)
{
    return v > 0 ? v : 0;
}

double duct_y(const BodyMap& m, int dir)
{
    double y = m.G + m.d;
    if (dir == 1)
        y -= m.s * m.u / 100;
    return y;
}

double duct_distance(int dir, double insulation, double distance)
{
    return dir == 0 && insulation > distance ? insulation : distance;
}

double duct_extent(int dir, double height, double distance, double sheet, double insulation)
{
    const double e = 1.25 * height + distance + 2 * sheet + 2 * insulation;
    return dir == 1 ? e + 150 : e;
}

double pipe_insulation(double D, double W27, double W13)
{
    double ins = W27;
    if (W27 == 0 && W13 != 0) {
        ins = D > 100 ? 100 : D;
        ins = ins * W13 / 100;
        if (W13 < 0)
            ins = -W13;
    }
    return ins;
}

PipePlace pipe_place(const BodyMap& m, const PipePlaceInput& in)
{
    const int r = in.r;
    int xm = in.X > 0 ? round_half_even(in.X) : 0;
    const int x1 = whole_or_zero(in.X1);
    int y1 = whole_or_zero(in.Y1);
    const int k3 = whole_or_zero(in.Kraft3);
    if (k3 == 0)
        y1 = in.ce - y1;
    if (m.k > 0 && (r == 2 || r == 3))
        xm = whole_or_zero(in.lagex0);
    PipePlace p;
    p.nx = screen_x(xm, m.s, m.P);
    double y = m.G + m.d;
    if (r == 0 && m.k == 0)
        y -= m.s * m.u / 100;
    if (in.member_height_default > 0 && r == 1 && m.k == 0)
        y += m.s * 20 / 100;
    if (in.portal_ceiling) {
        y = m.G + m.d;
        y1 = in.ce - y1;
        if (r == 0)
            y += y1 * m.s / 100;
        if (r == 1) {
            if (k3 == 0 || k3 == 1)
                y1 = in.eb1 + in.e1;
            y += y1 * m.s / 100;
        }
        p.nx = screen_x(x1, m.s, m.P);
    }
    if (in.portal_floor) {
        y = m.G + m.d;
        if (r == 0 || r == 1)
            y -= y1 * m.s / 100;
        p.nx = screen_x(x1, m.s, m.P);
    }
    if (m.k > 0 && r < 2) {
        y -= in.Y * m.s / 100;
        const double lx = in.lagex0;
        p.nx = whole_or_zero(in.W17 * m.s / 100 + lx * m.s / 100 - m.P);
        if (whole_or_zero(in.W16) == -10)
            p.nx = whole_or_zero(lx * m.s / 100 - m.P);
        const int c = whole_or_zero(in.W15);
        // A cantilever bracket or slide shoe lifts the pipe by twice the
        // difference of the dialog's two heights.
        const double dd = c == 9999 ? in.W20 - in.W18 : 0;
        if ((m.k == 1 || m.k == 2) && r == 0 && c == 9999)
            y -= dd * 2 * m.s / 100;
    }
    if (m.k > 0 && (r == 2 || r == 3)) {
        y -= in.Y * m.s / 100;
        if (r == 3)
            p.nx = whole_or_zero(m.s * m.u / 100 + p.nx);
    }
    p.y = y;
    return p;
}
