// Bearings, small fixings, free supports and universal joints.
#include "Teile.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

// Draws the fixed end as a narrow rectangle plus a longer line along its face. S is pixels per 100
// units of member_height, so S = 100 and a height of 41 give hp = 41 and f = 15 pixels. In kind 0
// the rectangle stands left of x and reaches f beyond the member at both ends; t of 1 or 11 puts
// it on the right. In other kinds it lies above y, or below it for those t.
void draw_fixed_end(PartContext& pc, int x, int y, double S, int t)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    const double g = (t == 1 || t == 11) ? -1 : 1;
    const double f = 0.15 * S;
    const double hp = pc.env.member_height * S / 100;
    pc.preamble(psBlueOutline);
    auto P = [](double px, double py) { return TPoint{trunc_px(px), trunc_px(py)}; };
    if (pc.env.construction_kind == 0) {
        poly(pc, {P(x, y), P(x, y + f), P(x - g * f, y + f), P(x - g * f, y - f - hp), P(x, y - f - hp)});
        line(pc, x, y - f - hp - 20, x, y + f + 20);
    } else {
        poly(pc, {P(x, y), P(x + f + hp, y), P(x + f + hp, y - g * f), P(x - f, y - g * f), P(x - f, y)});
        line(pc, x - f - 20, y, x + f + 20, y);
    }
}

namespace {

// Shared body of the floating and the fixed bearing. The triangle's tip is at (x, y), the point of
// support, and the rest of the symbol grows away from it. An o other than 1 is drawn like 0, but
// only 0 and 1 get a label.
void draw_bearing(PartContext& pc, int x, int y, double S, int o, const QString& label, bool floating)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    TCanvas& cv = pc.canvas;
    const int pf = pc.env.pf();
    // Enlarges the symbol with the pen factor, but at most threefold.
    const double c = std::min(pf, 3);
    // Below S = 50 the symbol stops shrinking, so it no longer keeps the scale of the rest of the
    // drawing.
    const double S0 = S < 50 ? 50 : S;
    // The sign of r mirrors the symbol about its tip: for o = 1 the base lies above y in kind 0,
    // and right of x in other kinds, without separate point lists.
    const double r = o == 1 ? -S0 : S0;
    pc.preamble(psGreenBody);
    auto P = [](double px, double py) { return TPoint{trunc_px(px), trunc_px(py)}; };
    const int k = pc.construction_kind;
    if (k == 0) {
        poly(pc, {P(x, y), P(x + 0.15 * c * r, y + 0.15 * c * r), P(x - 0.15 * c * r, y + 0.15 * c * r)});
        line(pc, x - 0.2 * c * r, y + 0.15 * c * r, x + 0.2 * c * r, y + 0.15 * c * r);
        // The second, parallel line is what tells a floating bearing from a fixed one.
        if (floating)
            line(pc, x - 0.2 * c * r, y + 0.19 * c * r, x + 0.2 * c * r, y + 0.19 * c * r);
    } else {
        poly(pc, {P(x, y), P(x - 0.15 * c * r, y + 0.15 * c * r), P(x - 0.15 * c * r, y - 0.15 * c * r)});
        if (floating) {
            line(pc, x - 0.15 * c * r, y + 0.19 * c * r, x - 0.15 * c * r, y - 0.19 * c * r);
            line(pc, x - 0.2 * c * r, y + 0.19 * c * r, x - 0.2 * c * r, y - 0.19 * c * r);
        } else {
            line(pc, x - 0.15 * c * r, y + 0.2 * r, x - 0.15 * c * r, y - 0.2 * r);
        }
    }
    // The font size must be set before the label is placed, because one branch below measures the
    // text with TextWidth.
    cv.Font().setSize(12 * pf);
    cv.Brush().setStyle(bsClear);
    // Offsets use the positive S0, not r, since each branch already picks its side. For o = 0
    // beside an upright member the text width is subtracted too, so the label ends 0.5 * c * S0
    // left of the tip instead of running into it.
    if (pc.env.general_labels && (o == 0 || o == 1)) {
        TPoint at;
        if (k == 0)
            at = P(x - 0.2 * c * S0, o == 0 ? y + 0.2 * c * S0 : y - 0.6 * c * S0);
        else if (o == 0)
            at = P(x - 0.5 * c * S0 - cv.TextWidth(label), y - 0.2 * c * S0);
        else
            at = P(x + 0.6 * c * S0, y - 0.2 * c * S0);
        cv.TextOut(at.X, at.Y, label);
    }
    cv.Brush().setStyle(bsSolid);
    cv.Font().setSize(8 * pf);
}

}  // namespace

void draw_floating_bearing(PartContext& pc, int x, int y, double S, int o, const QString& label)
{
    const PartContext::Drawing drawing(pc);
    draw_bearing(pc, x, y, S, o, label, true);
}

void draw_fixed_bearing(PartContext& pc, int x, int y, double S, int o, const QString& label)
{
    const PartContext::Drawing drawing(pc);
    draw_bearing(pc, x, y, S, o, label, false);
}

// Draws the bolt from the plate around y upwards. The length e is subtracted from y unscaled, so
// callers pass pixels, while the width and thickness of the parts follow r. Nothing is drawn
// unless construction_kind and d are both 0.
void draw_anchor_bolt(PartContext& pc, int x, int y, double S, int d, double e)
{
    const PartContext::Drawing drawing(pc);
    const double r = S < 50 ? 50 : S;
    pc.select(pc.is_marked() ? psMarkedFill : psSkyBlueBody);
    if (pc.env.construction_kind != 0 || d != 0)
        return;
    auto P = [](double px, double py) { return TPoint{trunc_px(px), trunc_px(py)}; };
    const int yt = trunc_px(y - e);
    poly(pc, {P(x - 0.17 * r, y - 0.05 * r), P(x + 0.17 * r, y - 0.05 * r), P(x + 0.17 * r, y + 0.03 * r),
              P(x - 0.17 * r, y + 0.03 * r)});
    poly(pc, {P(x - 0.1 * r, y + 0.03 * r), P(x + 0.1 * r, y + 0.03 * r), P(x + 0.1 * r, y + 0.1 * r),
              P(x - 0.1 * r, y + 0.1 * r)});
    line(pc, x - 0.05 * r, y + 0.03 * r, x - 0.05 * r, y + 0.1 * r);
    line(pc, x + 0.05 * r, y + 0.03 * r, x + 0.05 * r, y + 0.1 * r);
    poly(pc, {P(x - 0.06 * r, y + 0.1 * r), P(x + 0.06 * r, y + 0.1 * r), P(x + 0.06 * r, y + 0.13 * r),
              P(x - 0.06 * r, y + 0.13 * r)});
    // The shaft runs on to 0.45 * r above yt, just past the tip at 0.43 * r; the sleeve and tip
    // are drawn after it and so land on top of it.
    line(pc, x, y, x, y - e - 0.45 * r);
    poly(pc, {P(x - 0.06 * r, yt), P(x + 0.06 * r, yt), P(x + 0.06 * r, yt - 0.3 * r), P(x - 0.06 * r, yt - 0.3 * r)});
    poly(pc, {P(x - 0.05 * r, yt - 0.3 * r), P(x + 0.05 * r, yt - 0.3 * r), P(x + 0.06 * r, yt - 0.4 * r),
              P(x, yt - 0.43 * r), P(x - 0.06 * r, yt - 0.4 * r)});
}

// Draws a square profile with e, in pixels, as both width and height, held by a nut below it and
// one inside its top. As with the anchor bolt, only construction_kind 0 with d = 0 draws anything.
void draw_profile_holder(PartContext& pc, int x, int y, double S, int d, double e)
{
    const PartContext::Drawing drawing(pc);
    const double r = S < 50 ? 50 : S;
    // Half the width is truncated once and used on both sides, so the profile stays symmetrical
    // about x; e = 41 gives 20 pixels each way.
    const int hw = trunc_px(e / 2);
    const int yt = trunc_px(y - e);
    pc.select(pc.is_marked() ? psMarkedFill : psSkyBlueBody);
    if (pc.env.construction_kind != 0 || d != 0)
        return;
    auto P = [](double px, double py) { return TPoint{trunc_px(px), trunc_px(py)}; };
    // A nut is a rectangle with two inner edges; the caller gives its top and bottom, and its
    // width depends only on r.
    auto nut = [&](double top, double bottom) {
        poly(pc, {P(x - 0.1 * r, top), P(x + 0.1 * r, top), P(x + 0.1 * r, bottom), P(x - 0.1 * r, bottom)});
        line(pc, x - 0.05 * r, top, x - 0.05 * r, bottom);
        line(pc, x + 0.05 * r, top, x + 0.05 * r, bottom);
    };
    poly(pc, {P(x - hw, yt), P(x - hw, y + 0.05 * r), P(x + hw, y + 0.05 * r), P(x + hw, yt)});
    poly(pc, {P(x - hw, yt), P(x - hw, yt + 0.05 * r), P(x + hw, yt + 0.05 * r), P(x + hw, yt)});
    nut(y + 0.05 * r, y + 0.12 * r);
    poly(pc, {P(x - 0.06 * r, yt + 0.12 * r), P(x + 0.06 * r, yt + 0.12 * r), P(x + 0.06 * r, yt + 0.15 * r),
              P(x - 0.06 * r, yt + 0.15 * r)});
    nut(yt + 0.05 * r, yt + 0.12 * r);
    // The dash-dot style is for the centre line only and is put back to solid at once, so that
    // later lines on this canvas are not dashed.
    pc.canvas.Pen().setStyle(psDashDot);
    line(pc, x, y - e + 0.25 * r, x, y - e - 0.15 * r);
    pc.canvas.Pen().setStyle(psSolid);
}

// Draws an L-shaped angle with its corner at (x, y). R mirrors it: 1 and 3 to the left, 2 and 3
// upwards. The large type has longer legs but the same thickness.
void draw_mounting_angle(PartContext& pc, int x, int y, double S, int R, const QString& name)
{
    const PartContext::Drawing drawing(pc);
    double sx = 1, sy = 1;
    if (R == 1 || R == 3)
        sx = -1;
    if (R == 2 || R == 3)
        sy = -1;
    double a = 0.3, b = 0.6;
    if (name == part_keys::mounting_angle_large) {
        a = 0.6;
        b = 0.9;
    }
    const double c = 0.1;
    pc.preamble(psGreenBody);
    if (pc.env.construction_kind != 0)
        return;
    // Maps leg coordinates in units of S to pixels, mirroring included. With S = 100 and R = 3,
    // the point (0.3, 0) becomes x - 30 and (0, 0.6) becomes y - 60.
    auto P = [&](double u, double v) { return TPoint{trunc_px(x + u * S * sx), trunc_px(y + v * S * sy)}; };
    poly(pc, {P(0, 0), P(a, 0), P(a, c), P(c, c), P(c, b), P(0, b)});
}

// ------------------------------------------------------------ free support

namespace {

// Point or direction in canvas pixels, y growing downwards. Values stay fractional through the
// arithmetic and are truncated only when px makes a TPoint.
struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
TPoint px(Vec v) { return {trunc_px(v.x), trunc_px(v.y)}; }

// Keys of the free support that fails the buckling check, -1 when none.
std::pair<int, int> failing_keys(const QString& text)
{
    // Text of eight characters or fewer counts as no failure, and so does text whose first two
    // fields are not both integers.
    if (text.length() <= 8)
        return {-1, -1};
    bool ok0 = false, ok1 = false;
    const int m0 = extract_field(text, 0).trimmed().toInt(&ok0);
    const int o0 = extract_field(text, 1).trimmed().toInt(&ok1);
    if (!ok0 || !ok1)
        return {-1, -1};
    return {m0, o0};
}

}  // namespace

// Draws a strut between the member point (xa, ya) and the building point (xb, yb), or only
// measures it. With l = -1 nothing is drawn and the strut length is returned, in canvas pixels.
// With l of 0 or more the strut is drawn and l comes back unchanged. The end types jb (building)
// and jm (member) are 0 for an angle and 2 for a plate.
int draw_free_support(PartContext& pc, int xa, int ya, int xb, int yb, int jb, int jm, int view, double S, int g,
                      int hr, int l, int m, int o)
{
    const PartContext::Drawing drawing(pc);
    TCanvas& cv = pc.canvas;
    const int pf = pc.preamble(psNormal);
    const int base = pf;
    const auto [m0, o0] = failing_keys(pc.env.failing_support);
    // Comes after preamble so that red is the last colour set; both keys must match for the
    // support to be shown as failing.
    if (m == m0 && o == o0) {
        cv.Pen().setColor(clRed);
        cv.Brush().setColor(clRed);
    }
    // Result for angles or end types that have no drawing: a measuring call gets 0, not -1, and
    // others get their own l back.
    const int nothing = l == -1 ? 0 : l;
    double sx = 0, sy = 0, alpha = 0;
    // Reduces g to an angle alpha from the horizontal plus two signs. In view 3, g = 150 gives
    // alpha = 30 with sx = -1 and sy = 1. A g of exactly 90 or 270 fits no branch in either view,
    // and 180 fits none in view 3.
    if (view == 2 && g < 90) {
        sx = 1, sy = 1, alpha = g;
    } else if (view == 2 && g > 270) {
        sx = 1, sy = -1, alpha = 360 - g;
    } else if (view == 3 && g > 90 && g < 180) {
        sx = -1, sy = 1, alpha = 180 - g;
    } else if (view == 3 && g > 180 && g < 270) {
        sx = -1, sy = -1, alpha = g - 180;
    } else {
        return nothing;
    }
    const bool combo = (jb == 0 && jm == 2) || (jb == 2 && jm == 0) || (jb == 2 && jm == 2) || (jb == 0 && jm == 0);
    if (!combo)
        return nothing;
    const double rad = alpha * M_PI / 180;
    const double c = std::cos(rad), s = std::sin(rad);
    // Unit vector along the strut, pointing from the building end to the member end.
    const Vec d{sx * c, sy * s};
    // Unit vector at right angles to d; it gives the side on which the tube lies at an angle end.
    const Vec n{sx * s, -sy * c};
    // Half the tube width in pixels: hr = 40 at S = 100 gives 20.
    const double q = hr * S / 200;

    // A and B are the bolt points, not the points passed in. At a plate they lie at the centre of
    // the hexagon drawn below, 0.3 * S off the surface, so these factors and the plate outlines
    // must change together.
    const Vec A = jm == 2 ? Vec{double(xa), double(trunc_px(ya - 0.3 * S * sy))}
                          : Vec{double(trunc_px(xa + 0.27 * S * sx)), double(trunc_px(ya - 0.08 * S * sy))};
    const Vec B = jb == 2 ? Vec{double(trunc_px(xb + 0.3 * S * sx)), double(yb)}
                          : Vec{double(trunc_px(xb + 0.08 * S * sx)), double(trunc_px(yb - 0.27 * S * sy))};
    // Distance from each bolt point to the tube's end, in units of S. If A and B are 300 pixels
    // apart along d, two plates at S = 100 leave 300 - 32 - 32 = 236 pixels of tube.
    const double am = jm == 2 ? 0.32 : 0.15;
    const double ab = jb == 2 ? 0.32 : 0.15;
    const Vec Em = A - (am * S) * d;
    const Vec Eb = B + (ab * S) * d;

    if (l >= 0) {
        auto P = [](double px_, double py_) { return TPoint{trunc_px(px_), trunc_px(py_)}; };
        // The plate is symmetrical about xa, so only its vertical offsets need a sign; sy keeps it
        // on the strut's side of ya.
        auto member_plate = [&] {
            poly(pc, {P(xa + 0.65 * S, ya), P(xa - 0.65 * S, ya), P(xa - 0.65 * S, ya - 0.15 * S * sy),
                      P(xa - 0.45 * S, ya - 0.15 * S * sy), P(xa - 0.15 * S, ya - 0.45 * S * sy),
                      P(xa + 0.15 * S, ya - 0.45 * S * sy), P(xa + 0.45 * S, ya - 0.15 * S * sy),
                      P(xa + 0.65 * S, ya - 0.15 * S * sy)});
            poly(pc, {P(xa - 0.06 * S, ya - 0.39 * S * sy), P(xa - 0.11 * S, ya - 0.3 * S * sy),
                      P(xa - 0.06 * S, ya - 0.21 * S * sy), P(xa + 0.06 * S, ya - 0.21 * S * sy),
                      P(xa + 0.11 * S, ya - 0.3 * S * sy), P(xa + 0.06 * S, ya - 0.39 * S * sy)});
        };
        // The same plate turned upright, mirrored by sx. It is placed from the truncated B.x,
        // which keeps the hexagon centred on the bolt point.
        auto building_plate = [&] {
            const double bx = B.x;
            poly(pc, {P(bx - 0.3 * S * sx, yb + 0.65 * S), P(bx - 0.3 * S * sx, yb - 0.65 * S),
                      P(bx - 0.15 * S * sx, yb - 0.65 * S), P(bx - 0.15 * S * sx, yb - 0.45 * S),
                      P(bx + 0.15 * S * sx, yb - 0.15 * S), P(bx + 0.15 * S * sx, yb + 0.15 * S),
                      P(bx - 0.15 * S * sx, yb + 0.45 * S), P(bx - 0.15 * S * sx, yb + 0.65 * S)});
            poly(pc, {P(bx, yb - 0.11 * S), P(bx + 0.09 * S, yb - 0.06 * S), P(bx + 0.09 * S, yb + 0.06 * S),
                      P(bx, yb + 0.11 * S), P(bx - 0.09 * S, yb + 0.06 * S), P(bx - 0.09 * S, yb - 0.06 * S)});
        };
        // An open line of three points: one leg along the strut, the corner near B, and one leg
        // running vertically along the building.
        auto building_angle = [&] {
            const Vec K = B + S * Vec{0.03 * sx, 0.03 * sy};
            cv.Polyline(std::vector<TPoint>{px(K + (0.47 * S) * d), px(K), px(B + S * Vec{0.03 * sx, 0.47 * sy})});
        };
        // Counterpart at the member, with its second leg horizontal. The unmirrored form keeps the
        // vertical offset at +0.03 * S whatever sy is, and moves the corner to the right only in
        // view 3 above 180 degrees.
        auto member_angle = [&](bool unmirrored) {
            Vec K = A + S * Vec{-0.03 * sx, 0.03 * sy};
            Vec third = A + S * Vec{-0.47 * sx, 0.03 * sy};
            if (unmirrored) {
                const bool flip = view == 3 && g > 180;
                K = A + S * Vec{flip ? 0.03 : -0.03, 0.03};
                third = A + S * Vec{-0.47 * sx, 0.03};
            }
            cv.Polyline(std::vector<TPoint>{px(K - (0.47 * S) * d), px(K), px(third)});
        };
        const bool with_pf = jb == 0 && jm == 2;
        const int thin = trunc_px(0.1 * S * (with_pf ? pf : 1));
        const int thick = trunc_px(0.3 * S * (with_pf ? pf : 1));
        // Each pairing draws the thick connecting line first, where it has one, so that plates and
        // tube cover it. At a plate the tube is centred on the axis, from -q to +q; at an angle it
        // lies beside the axis, from 0 to 2q. Where the ends differ, the line's angle end is
        // shifted by q to meet the middle of the tube.
        const Vec qn = q * n;
        if (jb == 0 && jm == 2) {
            cv.Pen().setWidth(thick);
            line(pc, px(B + (0.27 * S) * d + qn), px(A));
            cv.Pen().setWidth(base);
            member_plate();
            poly(pc, {px(Em - qn), px(Em + qn), px(Eb + 2 * qn), px(Eb)});
            cv.Pen().setWidth(thin);
            building_angle();
            cv.Pen().setWidth(base);
        } else if (jb == 2 && jm == 0) {
            cv.Pen().setWidth(thick);
            line(pc, px(A - (0.27 * S) * d + qn), px(B));
            cv.Pen().setWidth(base);
            building_plate();
            poly(pc, {px(Em), px(Em + 2 * qn), px(Eb + qn), px(Eb - qn)});
            cv.Pen().setWidth(thin);
            member_angle(false);
            cv.Pen().setWidth(base);
        } else if (jb == 2 && jm == 2) {
            cv.Pen().setWidth(thick);
            line(pc, px(A), px(B));
            cv.Pen().setWidth(base);
            member_plate();
            building_plate();
            poly(pc, {px(Em - qn), px(Em + qn), px(Eb + qn), px(Eb - qn)});
        } else {
            // With angles at both ends the whole tube lies beside the axis, and there is no thick
            // line.
            poly(pc, {px(Em), px(Em + 2 * qn), px(Eb + 2 * qn), px(Eb)});
            cv.Pen().setWidth(thin);
            member_angle(true);
            building_angle();
            cv.Pen().setWidth(base);
            line(pc, xa, A.y - 0.04 * S, xa, A.y + 0.15 * S);
            line(pc, B.x - 0.04 * S, ya, B.x + 0.15 * S, ya);
        }
        cv.Font().setSize(12 * pf);
        cv.Brush().setStyle(bsClear);
        if (pc.env.general_labels) {
            const int bx = trunc_px(B.x), by = trunc_px(B.y);
            // Places the length halfway between the member point and B. The clear brush keeps the
            // text from blanking the strut beneath it.
            cv.TextOut(xa + (bx - xa) / 2, ya + (by - ya) / 2,
                       QStringLiteral("L(MS) = ") + FormatFloat(QStringLiteral("0"), l));
        }
        cv.Brush().setStyle(bsSolid);
        cv.Font().setSize(8 * pf);
        cv.Pen().setWidth(pf);
    }
    // The tube ends depend only on the arguments and not on anything drawn, which is why a
    // measuring call can skip the block above.
    if (l == -1) {
        const Vec diff = Eb - Em;
        return trunc_px(std::hypot(diff.x, diff.y));
    }
    return l;
}

// --------------------------------------------------------- universal joint

namespace {

// Sizes in units of S: p is the pin's diameter, q the bracket's width, e the distance from the
// fixing point to the pin, t and f the foot, r half the rod's width. The defaults stand for an
// unknown name, whose r of 0 leads to the thinnest rod.
struct JointSizes {
    double p = 0.16, q = 0.26, e = 0.26, t = 0.12, f = 0.05, r = 0;
};

JointSizes joint_sizes(const QString& name)
{
    using namespace part_keys;
    if (name == universal_joint_m8)
        return {0.16, 0.26, 0.26, 0.12, 0.05, 0.08};
    if (name == universal_joint_m10)
        return {0.16, 0.26, 0.26, 0.12, 0.05, 0.10};
    if (name == universal_joint_m12)
        return {0.24, 0.40, 0.33, 0.18, 0.07, 0.12};
    if (name == universal_joint_m16)
        return {0.24, 0.40, 0.33, 0.18, 0.07, 0.16};
    return {};
}

// Turns the code c into half the sleeve's width, never less than r. Code 1 with r = 0.16 finds
// 0.12 and returns 0.16. Code 6, and a c that matches no code, such as a fraction, give r itself.
double sleeve_diameter(double c, double r)
{
    static const double table[] = {0.10, 0.12, 0.16, 0.12, 0.19, 0.25};
    double g = 0;
    for (int i = 0; i < 6; ++i)
        if (c == i)
            g = table[i];
    if (c == 6)
        g = r;
    return g < r ? r : g;
}

}  // namespace

// Draws a rod of length b between two hinged brackets, the first at (x, y). The second lies at the
// offset a in one direction and, by Pythagoras, at the root of b² - a² in the other. Sizes are per
// 100 units: a = 30, b = 50, S = 100 and Q = 0 in kind 0 put it 30 pixels left and 40 below.
void draw_universal_joint(PartContext& pc, int x, int y, double a, double b, const QString& name, double c,
                          double S, int Q, int z)
{
    const PartContext::Drawing drawing(pc);
    TCanvas& cv = pc.canvas;
    const JointSizes js = joint_sizes(name);
    const double g = sleeve_diameter(c, js.r);
    double sx = 1, sy = 1;
    // Q from 10 to 13 mirrors like 0 to 3; the added ten only turns the second bracket and
    // exchanges the offsets.
    const int q4 = Q >= 10 ? Q - 10 : Q;
    const bool tabled = (Q >= 0 && Q <= 3) || (Q >= 10 && Q <= 13);
    if (tabled) {
        sx = (q4 == 1 || q4 == 3) ? -1 : 1;
        sy = (q4 == 2 || q4 == 3) ? -1 : 1;
    }
    const double a1 = a / 100, b1 = b / 100;
    const int pf = pc.preamble(psNormal);
    // A rod shorter than the offset has no geometry: draw nothing rather
    // than coordinates made of the square root of a negative number.
    if (b1 * b1 - a1 * a1 < 0)
        return;
    double h = a1, v = std::sqrt(b1 * b1 - a1 * a1);
    if (pc.env.construction_kind >= 1)
        std::swap(h, v);
    // Uses the current h as the height and derives the width again, which exchanges the two
    // whatever the swap above did. The max guards the root against a tiny negative value from
    // rounding.
    if (Q >= 10 && Q <= 13) {
        v = h;
        h = std::sqrt(std::max(0.0, b1 * b1 - v * v));
    }
    const double X2 = x - h * S * sx;
    const double Y2 = y + v * S * sy;
    const double e = js.e, q = js.q, t = js.t, f = js.f;
    const Vec P1{x - e * S * sx, y + (q / 2) * S * sy};
    // For a Q outside both ranges only the first bracket and its pin are drawn, with no rod,
    // second bracket or sleeve.
    const bool far = tabled;
    // The second pin sits above or below its fixing point for Q up to 3 and beside it for Q from
    // 10, matching the two bracket outlines further down.
    const Vec P2 = Q <= 3 ? Vec{X2 + (q / 2) * S * sx, Y2 - e * S * sy} : Vec{X2 + e * S * sx, Y2 - (q / 2) * S * sy};

    // Drawn before the brackets so that they cover the rod's ends; at least 2 pixels wide, so it
    // stays visible at small scales.
    const int rod = 2 * js.r * S < 2 ? 2 : trunc_px(2 * js.r * S);
    cv.Pen().setWidth(rod);
    if (far)
        line(pc, px(P1), px(P2));
    cv.Pen().setWidth(pf);
    auto P = [](double px_, double py_) { return TPoint{trunc_px(px_), trunc_px(py_)}; };
    poly(pc, {P(x, y), P(x + t * S * sx, y), P(x + t * S * sx, y + f * S * sy), P(x - e * S * sx, y + q * S * sy),
              P(x - (e + q / 2) * S * sx, y + q * S * sy), P(x - (e + q / 2) * S * sx, y)});
    if (far && Q <= 3)
        poly(pc, {P(X2, Y2), P(X2, Y2 + t * S * sy), P(X2 + f * S * sx, Y2 + t * S * sy),
                  P(X2 + q * S * sx, Y2 - e * S * sy), P(X2 + q * S * sx, Y2 - (e + q / 2) * S * sy),
                  P(X2, Y2 - (e + q / 2) * S * sy)});
    else if (far)
        poly(pc, {P(X2, Y2), P(X2 - t * S * sx, Y2), P(X2 - t * S * sx, Y2 - f * S * sy),
                  P(X2 + e * S * sx, Y2 - q * S * sy), P(X2 + (e + q / 2) * S * sx, Y2 - q * S * sy),
                  P(X2 + (e + q / 2) * S * sx, Y2)});
    const double pin = js.p * S;
    ellipse(pc, P(P1.x - pin / 2, P1.y - pin / 2), P(P1.x + pin / 2, P1.y + pin / 2));
    if (far)
        ellipse(pc, P(P2.x - pin / 2, P2.y - pin / 2), P(P2.x + pin / 2, P2.y + pin / 2));

    cv.Pen().setWidth(2 * g * S < 2 ? 2 * pf : trunc_px(2 * g * S));
    cv.Pen().setColor(clGray);
    // One step per 60 units of length; a rod shorter than that gets no sleeve.
    const int n = trunc_px(b1 / 0.6);
    if (n >= 1 && far) {
        // s2 is reckoned from s1, not from P1. For b = 200, n is 3: s1 lies at 1/3 of the way and
        // s2 at 7/9. With n = 1 both fall on P2.
        const Vec s1 = P1 + (1.0 / n) * (P2 - P1);
        const Vec s2 = P2 + (1.0 / n) * (s1 - P2);
        line(pc, px(s1), px(s2));
    }
    if (b > 0 && pc.env.draw_target != dtPreview) {
        cv.Font().setSize(12 * pf);
        cv.Brush().setStyle(bsClear);
        // With a pipe clamp the length is not written here; the dimension block at the end writes
        // it beside the second bracket.
        if (pc.env.general_labels && !pc.env.pipe_clamp_kind)
            cv.TextOut(trunc_px(x - (h / 2) * S * sx), trunc_px(y + (v / 2) * S * sy),
                       QStringLiteral("L=") + FormatFloat(QStringLiteral("0"), b) + QStringLiteral(" mm"));
        cv.Brush().setStyle(bsSolid);
        cv.Font().setSize(8 * pf);
        cv.Pen().setWidth(pf);
    }
    if (z == 1) {
        cv.Pen().setWidth(pf);
        cv.Pen().setColor(clRed);
        line(pc, x, y - 0.5 * S, x, y + 0.5 * S);
    }
    // The rest is the Xug dimension, drawn only for a pipe clamp with that option set and Q 12 or
    // 13.
    if (!(pc.env.pipe_clamp_kind && pc.env.xug_dimension) || !(Q == 12 || Q == 13))
        return;
    const double E22 = parse_number(pc.env.clamp_ceiling_height);
    const double E24 = parse_number(pc.env.clamp_pipe_height);
    const double E25 = parse_number(pc.env.clamp_pipe_x);
    const double L = parse_number(pc.env.clamp_length);
    const int mf = pc.env.pf();
    // The screen's scroll position has no meaning on the report picture.
    const int scroll = pc.env.draw_target == dtReport ? 0 : pc.env.scroll_x;
    cv.Pen().setColor(clBlack);
    // Height difference converted to pixels: 300 and 250 at S = 100 put yc 50 pixels above y.
    const double yc = y - (E22 - E24) * S / 100;
    const double xo = X2;
    // Pipe position on the canvas: a margin of 20 pixels per pen factor, the scaled x, less the
    // scroll. Adding 0.5 before truncation rounds positive values to the nearest pixel.
    const double xp = trunc_px(20 * mf + E25 * S / 100 - scroll + 0.5);
    line(pc, xo, yc, xo, yc - S);
    line(pc, xp, yc, xp, yc - S);
    const double yd = yc - 0.9 * S;
    line(pc, xo, yd, xp, yd);
    cv.Brush().setStyle(bsClear);
    const double x1 = P1.x, x2 = P2.x;
    // Taken from the pins, not from the two extension lines. Dividing by S undoes the scale, and 2
    // * e * 100 restores the pin offsets at both ends. With h = 2, e = 0.26 and L = 60 this is 148
    // + 52 + 30 = 230 at any scale.
    const double value = (Q == 12 ? (x1 - x2) : (x2 - x1)) * 100 / S + 2 * e * 100 + L / 2;
    cv.TextOut(trunc_px(x2 + (x1 - x2) / 2), trunc_px(P2.y - 1.4 * S),
               QStringLiteral("Xug = ") + FormatFloat(QStringLiteral("0"), value));
    cv.TextOut(trunc_px(xo), trunc_px(y + (v / 2) * S * sy),
               QStringLiteral("L=") + FormatFloat(QStringLiteral("0"), b) + QStringLiteral(" mm"));
    cv.Brush().setStyle(bsSolid);
    cv.Brush().setColor(clBlack);
    cv.Pen().setColor(clBlack);
    // The arrowheads point outwards at the extension lines; their bases lie between the lines as
    // long as xp is on the sx side of xo.
    poly(pc, {P(xo, yd), P(xo + 0.15 * S * sx, yd + 0.02 * S), P(xo + 0.15 * S * sx, yd - 0.02 * S)});
    poly(pc, {P(xp, yd), P(xp - 0.15 * S * sx, yd + 0.02 * S), P(xp - 0.15 * S * sx, yd - 0.02 * S)});
}
