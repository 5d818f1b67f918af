#include "PlacementPreview.h"

#include <cmath>

namespace {

int tr(double v)
{
    return int(std::trunc(v));
}

bool inside(double lo, double v, double hi)
{
    return lo < v && v < hi;
}

}  // namespace

// ---------------------------------------------------------------- threaded rod

double rod_ceiling_distance(double ceilingY, double lage0)
{
    return ceilingY - lage0;
}

RodPreview hanging_rod_preview(double I, double lage0, double d, double scale, int curx, int baseY,
                               const PreviewPlinths& plinths)
{
    RodPreview r;
    r.box.left = tr(curx - scale * 50 / 100);
    r.box.height = tr(I * scale / 100);
    r.box.width = tr(scale * 100 / 100);
    double L = I;
    const int p = curx - 20;
    auto span = [&](const PreviewPlinth& q) {
        const int S = tr(q.x * scale / 100);
        const int E = tr(q.B * scale / 100 + q.x * scale / 100);
        return S < p && p < E;
    };
    // Ceiling plinths first, then beams: the last test that holds wins.
    for (const auto& q : plinths)
        if (q.kind == 'D' && span(q))
            L = I - q.H;
    for (const auto& q : plinths)
        if (q.kind == 'T' && span(q) && tr(q.Y * scale / 100) > lage0 * scale / 100)
            L = q.Y - lage0;
    r.box.top = tr(baseY - I * scale / 100 - scale * d / 100);
    r.length = L - d;
    r.drawX = tr(scale * 50 / 100);
    r.drawY = tr(I * scale / 100);
    return r;
}

double support_element_length(int o, double d, double lage0, double g, double scale, double u,
                              const PreviewPlinths& plinths)
{
    auto px = [scale](double v) { return v * scale / 100; };
    double L = d;
    auto span = [&](const PreviewPlinth& q) {
        const double left = std::trunc(px(q.x));
        const double right = std::trunc(px(q.x) + px(q.B));
        return left < u && u < right;
    };
    if (o == 0) {
        for (const auto& q : plinths)
            if (q.kind == 'D' && span(q))
                L = d - q.H;
        for (const auto& q : plinths)
            if (q.kind == 'T' && span(q) && std::trunc(px(q.Y)) > px(lage0))
                L = q.Y - lage0;
        return L - g;
    }
    for (const auto& q : plinths)
        if (q.kind == 'F' && span(q))
            L = d - q.H;
    for (const auto& q : plinths)
        if (q.kind == 'T' && span(q) && std::trunc(px(q.Y)) < px(lage0))
            L = (lage0 - q.Y) - q.H;
    return L;
}

// ---------------------------------------------------------------- support bracket

double support_bracket_leg(const SupportBracketScene& s, int R, double x, int cx)
{
    const double M = s.scale;
    auto px = [M](double v) { return v * M / 100; };
    const double p = s.scroll;
    const double X = cx + p - 20;
    const double L0 = (R == 22 || R == 23) ? px(s.y0) + px(s.rail) : px(s.y0);
    const bool leftward = R == 20 || R == 22 || R == 10 || R == 12;
    double d0 = 0;
    switch (R) {
    case 20:
    case 22: d0 = x; break;
    case 21:
    case 23: d0 = s.rightWall - x; break;
    case 10:
    case 11: d0 = s.y0 + s.floor; break;
    case 12:
    case 13: d0 = s.ceiling - s.y0 - s.rail; break;
    default: return 0;
    }
    double d = 0;
    for (int n = 0; n < 3; ++n) {
        const PreviewPlinth& q = s.plinths[size_t(leftward ? 2 - n : n)];
        const double Li = px(std::trunc(q.x)) + p;
        const double Ri = px(std::trunc(q.x)) + px(std::trunc(q.B)) + p;
        const double Ai = px(q.Y), Ci = px(q.H);
        const bool beamBelow = q.kind == 'T' && q.Y < s.y0;
        const bool beamAbove = q.kind == 'T' && q.Y > s.y0;
        switch (R) {
        case 20:
            if (q.kind == 'F' && inside(Ri + L0 + Ai - Ci, X, Ri + L0 + Ai))
                d = x - q.x - q.B;
            if (beamBelow && inside(Ri + L0 - Ai - Ci, X, Ri + L0 - Ai))
                d = x - q.x - q.B;
            break;
        case 21:
            if (q.kind == 'F' && inside(Li - L0 - Ai, X, Li - L0 - Ai + Ci))
                d = q.x - x;
            if (beamBelow && inside(Li - L0 + Ai, X, Li - L0 + Ai + Ci))
                d = q.x - x;
            break;
        case 22:
            if (q.kind == 'D' && inside(Ri - L0 + Ai - Ci, X, Ri - L0 + Ai))
                d = x - q.x - q.B;
            if (beamAbove && inside(Ri - L0 + Ai, X, Ri - L0 + Ai + Ci))
                d = x - q.x - q.B;
            break;
        case 23:
            if (q.kind == 'D' && inside(Li + L0 - Ai, X, Li + L0 - Ai + Ci))
                d = q.x - x;
            if (beamAbove && inside(Li + L0 - Ai - Ci, X, Li + L0 - Ai))
                d = q.x - x;
            break;
        case 10:
            if (q.kind == 'F' && inside(Li + L0 + Ai - Ci, X, Ri + L0 + Ai - Ci))
                d = d0 - q.H;
            if (beamBelow && inside(Li + L0 - Ai - Ci, X, Ri + L0 - Ai - Ci))
                d = s.y0 - q.Y - q.H;
            break;
        case 11:
            if (q.kind == 'F' && inside(Li - L0 - Ai + Ci, X, Ri - L0 - Ai + Ci))
                d = d0 - q.H;
            if (beamBelow && inside(Li - L0 + Ai + Ci, X, Ri - L0 + Ai + Ci))
                d = s.y0 - q.Y - q.H;
            break;
        case 12:
            if (q.kind == 'D' && inside(Li + px(d0 - q.H), X, Ri + px(d0 - q.H)))
                d = d0 - q.H;
            if (beamAbove && inside(Li - L0 + Ai, X, Ri - L0 + Ai))
                d = q.Y - s.y0 - s.rail;
            break;
        case 13:
            if (q.kind == 'D' && inside(Li - px(d0 - q.H), X, Ri - px(d0 - q.H)))
                d = d0 - q.H;
            if (beamAbove && inside(Li + L0 - Ai, X, Ri + L0 - Ai))
                d = q.Y - s.y0 - s.rail;
            break;
        }
    }
    return d <= 0 ? d0 : d;
}

SupportBracketPreview support_bracket_preview(const SupportBracketScene& s, int R, double x, int cx)
{
    SupportBracketPreview v;
    if ((R == 21 || R == 23) && !(s.rightWall - x > 0)) {
        v.wallReached = true;
        return v;
    }
    const double M = s.scale;
    auto px = [M](double val) { return val * M / 100; };
    const int p = s.scroll;
    const double d = support_bracket_leg(s, R, x, cx);
    v.leg = d;
    v.strutLength = int(std::round(std::sqrt(2 * d * d)));
    const int T0 = s.Yc + s.Hc + 3;
    const double sr = px(s.rail);
    const double sw = px(s.rightWall - x);
    const double sd = px(d);
    PreviewBox& b = v.box;
    const bool horizontal = R >= 20;
    v.drawnLength = horizontal ? d - 400 / M : d - 800 / M;
    switch (R) {
    case 20:
        b = {20 - p, T0, cx + 20, cx + 20};
        v.anchorX = cx - 20;
        v.drawAlways = false;
        break;
    case 21:
        b = {cx - 20 - p, T0, tr(sw + 20), tr(sw + 20)};
        v.anchorX = 20;
        break;
    case 22:
        b = {20 - p, tr(s.Yc - 23 - cx + s.Hc - sr), cx + 20, cx + 20};
        v.anchorX = cx - 20;
        v.anchorY = cx + 19;
        v.drawAlways = false;
        break;
    case 23:
        b = {cx - 20 - p, tr(s.Yc - 23 - sw + s.Hc - sr), tr(sw + 20), tr(sw + 20)};
        v.anchorX = 20;
        v.anchorY = tr(sw + 19);
        break;
    case 10:
        b = {tr(cx - sd - p), T0, tr(sd + 24), tr(sd - 4)};
        v.anchorX = tr(sd);
        v.drawAlways = false;
        break;
    case 11:
        b = {cx - 20 - p, T0, tr(sd + 24), tr(sd - 4)};
        v.anchorX = 20;
        break;
    case 12:
        b = {tr(cx - sd - p), tr(s.Yc + 2 - sd + s.Hc - sr), tr(sd + 24), tr(sd - 4)};
        v.anchorX = tr(sd);
        v.anchorY = tr(sd - 6);
        break;
    case 13:
        b = {cx - 20 - p, tr(s.Yc + 2 - sd + s.Hc - sr), tr(sd + 24), tr(sd - 4)};
        v.anchorX = 20;
        v.anchorY = tr(sd - 6);
        break;
    }
    return v;
}

// ---------------------------------------------------------------- universal joint

std::optional<double> joint_building_y(const JointScene& s, int c)
{
    if (s.konstruk < 1 || c < 0 || c > 3)
        return std::nullopt;
    return c <= 1 ? s.ceiling : 0.0;
}

JointPreview joint_preview(const JointScene& s, int c, double x, int curx, double alpha)
{
    JointPreview v;
    const double sc = s.scale;
    auto px = [sc](double val) { return val * sc / 100; };
    const int p = s.scroll;
    const int k = s.konstruk;
    const double t = std::tan(alpha * M_PI / 180);
    const double xc = curx - 20 + p;
    const double o = k >= 1 ? s.lagex0 + s.rail : 0;
    const bool leftward = c == 0 || c == 2 || c == 4 || c == 6;
    const double V = (c == 2 || c == 3) ? px(s.e0) + px(s.rail) : px(s.e0);

    double d0 = 0, Zp = 0;
    if (c <= 3) {
        if (leftward) {
            Zp = curx - 20 - px(o);
            if (!(Zp > 0)) {
                v.room = false;
                return v;
            }
            d0 = Zp * 100 / sc;
        } else {
            const double Z = s.XR - x;
            if (!(Z > 0)) {
                v.room = false;
                return v;
            }
            d0 = Z;
            Zp = px(Z);
        }
    } else {
        d0 = c <= 5 ? s.e0 + s.floor : s.ceiling - s.e0 - s.rail;
    }

    double cand = 0;
    bool any = false;
    for (int n = 0; n < 3; ++n) {
        const PreviewPlinth& q = s.plinths[size_t(leftward ? 2 - n : n)];
        const double Lp = px(std::trunc(q.x)) + p;
        const double Rp = px(std::trunc(q.x)) + px(std::trunc(q.B)) + p;
        const double Hp = px(q.H), Yp = px(q.Y);
        const double E = px(std::trunc(q.Y)) - px(s.e0);
        if (c <= 3) {
            double a = 0, b = 0;
            bool test = false;
            if (c <= 1 && q.kind == 'F') {
                a = V + Yp - Hp, b = V + Yp, test = true;
            } else if (c <= 1 && q.kind == 'T' && E < 0) {
                a = V - Yp - Hp, b = V - Yp, test = true;
            } else if (c >= 2 && q.kind == 'D') {
                a = Yp - V - Hp, b = Yp - V, test = true;
            } else if (c >= 2 && q.kind == 'T' && E > 0) {
                a = Yp - V, b = Yp - V + Hp, test = true;
            }
            if (!test)
                continue;
            const bool hit = leftward ? inside(Rp + a / t, xc, Rp + b / t) : inside(Lp - b / t, xc, Lp - a / t);
            if (hit) {
                cand = leftward ? d0 - q.x - q.B : d0 - (s.XR - q.x);
                any = true;
            }
        } else {
            double cc = 0, value = 0;
            bool test = false;
            if (c <= 5 && q.kind == 'F') {
                cc = V + Yp - Hp, value = d0 - q.H, test = true;
            } else if (c <= 5 && q.kind == 'T' && E < 0) {
                cc = V - Yp - Hp, value = s.e0 - q.Y - q.H, test = true;
            } else if (c >= 6 && q.kind == 'D') {
                cc = px(d0 - q.H), value = d0 - q.H, test = true;
            } else if (c >= 6 && q.kind == 'T' && E > 0) {
                cc = Yp - V, value = q.Y - s.e0 - s.rail, test = true;
            }
            if (!test)
                continue;
            const bool hit = leftward ? inside(Lp + cc / t, xc, Rp + cc / t) : inside(Lp - cc / t, xc, Rp - cc / t);
            if (hit) {
                cand = value;
                any = true;
            }
        }
    }
    const double d = (!any || cand <= 0) ? d0 : cand;
    v.leg = d;
    PreviewBox& b = v.box;
    if (c <= 3) {
        v.lengthRaw = d / std::cos(alpha * M_PI / 180);
        v.length = std::round(v.lengthRaw);
        v.drawnLeg = d;
        if (k >= 1) {
            v.drawnLeg = std::sqrt(std::max(0.0, v.length * v.length - d * d));
            v.ceilingEdit = joint_building_y(s, c);
        }
        const double hk = k == 0 ? Zp + 20 : Zp * t + 20;
        const int top01 = k == 0 ? s.base + 3 : tr(s.base + 3 - px(s.ceiling));
        switch (c) {
        case 0:
            b = {k == 0 ? 20 - p : tr(20 - p + px(o)), top01, tr(Zp + 20), tr(hk)};
            v.x0 = tr(Zp);
            break;
        case 1:
            b = {curx - p - 20, top01, tr(Zp + 20), tr(Zp + 20)};
            v.x0 = 20;
            break;
        case 2:
            b = {tr(20 - p + px(o)), k == 0 ? tr(s.base - 21 - Zp - px(s.rail)) : tr(s.base - 21 - Zp * t),
                 tr(Zp + 20), tr(hk)};
            v.x0 = tr(Zp);
            v.y0 = tr(hk);
            break;
        case 3:
            b = {curx - p - 20, k == 0 ? tr(s.base - 21 - Zp - px(s.rail)) : tr(s.base - 21 - Zp), tr(Zp + 20),
                 tr(Zp + 20)};
            v.x0 = 20;
            v.y0 = tr(Zp + 20);
            break;
        }
    } else {
        v.lengthRaw = d / std::sin(alpha * M_PI / 180);
        v.length = std::round(v.lengthRaw);
        v.drawnLeg = d;
        const double Lb = px(v.lengthRaw), L = px(v.length), pd = px(d), pr = px(s.rail);
        switch (c) {
        case 4:
            b = {tr(curx - Lb - 10 - p), s.base + 1, tr(Lb + 24), tr(pd)};
            v.x0 = tr(L + 10);
            break;
        case 5:
            b = {curx - p - 20, s.base + 3, tr(Lb + 24), tr(pd - 4)};
            v.x0 = 20;
            break;
        case 6:
            b = {tr(curx - Lb - 10 - p), tr(s.base + 2 - pd - pr), tr(Lb + 24), tr(pd - 2)};
            v.x0 = tr(L + 10);
            v.y0 = tr(pd);
            break;
        case 7:
            b = {curx - p - 20, tr(s.base + 2 - pd - pr), tr(Lb + 44), tr(pd - 1)};
            v.x0 = 20;
            v.y0 = tr(pd);
            break;
        }
    }
    return v;
}
