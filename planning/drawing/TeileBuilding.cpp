// Building body, pipes, rectangular ducts and support elements.
#include "Teile.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace {

// Draws the building body (walls, ceiling, floor, plinths, beams) and then pipes, rectangular
// ducts and support elements, converting millimetres to pixels mostly with s / 100. Opposite parts
// share one routine: a sign turns a left wall into a right one and a ceiling into a floor. Pipes
// and ducts are painted from the outermost layer inwards, since each inner fill covers the middle
// of the one before. Flags and heights that are not parameters, such as the ceiling height, the
// clamp data and the draw target, are read from pc.env.
TPoint P(double x, double y) { return {trunc_px(x), trunc_px(y)}; }

// Draws a wall whose face lies at x and whose body extends to the left for side -1 or to the right
// for side 1. Profile 0 gives a hatched wall; another value is a thickness in mm and gives a
// filled strip.
void draw_wall(PartContext& pc, int x, int y, double s, int side, int profile)
{
    const PartContext::Drawing drawing(pc);
    TCanvas& cv = pc.canvas;
    pc.select(psBlueOutline);
    const int pf = pc.env.pf();
    cv.Pen().setWidth(pf);
    const int Hc = trunc_px(pc.env.ceiling_y);
    const int Hd = trunc_px(pc.env.drawing_height);
    // Without a ceiling the wall is drawn from the drawing height taken as
    // pixels per mm, i.e. far beyond the top of any drawing: an open wall.
    const int yt = Hc >= 1 ? trunc_px(y - Hc * s / 100 - 20) : trunc_px(y - Hd * s - 20);
    line(pc, TPoint{x, yt}, TPoint{x, y + 20});
    line(pc, TPoint{x + side, yt}, TPoint{x + side, y + 20});
    pc.select(pc.is_marked() ? psMarkedOutline : psBlueOutline);
    cv.Pen().setWidth(pf);
    if (profile == 0) {
        const double H = Hc >= 1 ? Hc * s / 100 : double(Hd) * s;
        // Strokes at 45 degrees, 10 * pf apart. They start 20 * pf above the top because each one
        // drops by that much, so the hatch also covers the upper end.
        for (int yh = trunc_px(y - H - 20 * pf); yh < y + 20 * pf; yh += 10 * pf)
            line(pc, TPoint{x, yh}, TPoint{x + side * 20 * pf, yh + 20 * pf});
    } else {
        const double t = profile / 100.0;
        const int ytp = trunc_px(y - Hd * s - 20);
        const int xf = x + side * 3 * pf;
        poly(pc, {{x, ytp}, {x, y + 20}, {xf, y + 20}, {xf, ytp}});
        cv.Brush().setColor(clSkyBlue);
        // The thickness counts from x and includes the 3 * pf strip at the face: profile 200 at s
        // = 50 ends 100 pixels from x.
        const int xb = trunc_px(x + side * t * s);
        poly(pc, {{xf, ytp}, {xf, y + 20}, {xb, y + 20}, {xb, ytp}});
    }
}

// Ceiling (up = -1: strokes and profile above the face) and floor (+1).
void draw_slab(PartContext& pc, int x, int y, int c, double s, int dir, int profile)
{
    const PartContext::Drawing drawing(pc);
    TCanvas& cv = pc.canvas;
    pc.select(psBlueOutline);
    const int pf = pc.env.pf();
    cv.Pen().setWidth(pf);
    cv.MoveTo(x, y);
    cv.LineTo(x + c * pf, y);
    // This amounts to y + dir, so the second line lies one pixel inside the slab: above the face
    // for a ceiling, below it for a floor.
    cv.LineTo(x + c * pf, y - dir * -1);
    cv.LineTo(x, y - dir * -1);
    pc.select(pc.is_marked() ? psMarkedOutline : psBlueOutline);
    cv.Pen().setWidth(pf);
    if (profile == 0) {
        for (int S = 10 * pf; S < pf * c + 20 * pf; S += 10 * pf) {
            // The first stroke would begin left of the slab, so it starts on the left edge at half
            // depth instead. The last one is cut at the right edge in the same way: with pf = 1
            // and c = 100, the stroke for S = 110 ends at x + 100, halfway down.
            const TPoint A = S == 10 * pf ? TPoint{x, y + dir * 10 * pf} : TPoint{x + S - 20 * pf, y};
            const TPoint B = S == c + 10 * pf ? TPoint{x + c, y + dir * 10 * pf} : TPoint{x + S, y + dir * 20 * pf};
            line(pc, A, B);
        }
    }
    if (dir < 0)
        cv.Pen().setColor(clBlack);
    if (profile > 0) {
        const double t = profile / 100.0;
        const int yf = y + dir * 3 * pf;
        poly(pc, {{x, y}, {x, yf}, {x + c, yf}, {x + c, y}});
        cv.Brush().setColor(clSkyBlue);
        // Unlike in draw_wall, the thickness is added beyond the 3 * pf strip.
        const int yb = trunc_px(yf + dir * t * s);
        poly(pc, {{x, yf}, {x + c, yf}, {x + c, yb}, {x, yb}});
    }
    cv.Pen().setColor(clBlack);
}

// Here f multiplies the position as well as the size, and it is a plain factor rather than a
// percentage. Callers pass x and y in the same unit as c and h, not in pixels. The block extends
// upwards from y.
void draw_block(PartContext& pc, int x, int y, int c, int h, double f, bool closed)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    TCanvas& cv = pc.canvas;
    pc.select(psBlueOutline);
    const int pf = pc.env.pf();
    cv.Pen().setWidth(2 * pf);
    // Runs up the left side, across the top and down the right side. The thick line along the
    // bottom appears only when closed adds the starting point again.
    std::vector<TPoint> outline{P(x * f, y * f), P(x * f, (y - h) * f), P((x + c) * f, (y - h) * f),
                                P((x + c) * f, y * f)};
    if (closed)
        outline.push_back(P(x * f, y * f));
    cv.Polyline(outline);
    cv.Pen().setWidth(pf);
    pc.select(pc.is_marked() ? psMarkedOutline : psBlueOutline);
    cv.Brush().setStyle(bsBDiagonal);
    rect(pc, P(x * f, y * f), P((x + c) * f, (y - h) * f));
    cv.Pen().setColor(clBlack);
}

}  // namespace

// Opens a Drawing of its own although draw_wall opens another, so the two are nested; the other
// wall and slab functions do the same.
void draw_left_wall(PartContext& pc, int x, int y, double s) 
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    draw_wall(pc, x, y, s, -1, pc.env.t_profile_left);
}
void draw_right_wall(PartContext& pc, int x, int y, double s) 
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    draw_wall(pc, x, y, s, 1, pc.env.t_profile_right);
}
// Passes -1, so hatching and profile grow upwards from y.
void draw_ceiling(PartContext& pc, int x, int y, int c, double s) 
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    draw_slab(pc, x, y, c, s, -1, pc.env.t_profile_ceiling);
}
// Passes 1, so hatching and profile grow downwards from y.
void draw_floor(PartContext& pc, int x, int y, int c, double s) 
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    draw_slab(pc, x, y, c, s, 1, pc.env.t_profile_floor);
}
void draw_plinth(PartContext& pc, int x, int y, int c, int h, double f) { draw_block(pc, x, y, c, h, f, false); }
void draw_concrete_beam(PartContext& pc, int x, int y, int c, int h, double f) { draw_block(pc, x, y, c, h, f, true); }

// ------------------------------------------------------------------ pipes

void draw_pipe(PartContext& pc, int x, int y, double D, double t, double ins, int medium, int a, int insulated,
               int direction, double s, int style, const QString& label_place, double load,
               const QString& designation)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    TCanvas& cv = pc.canvas;
    const int pf = pc.env.pf();
    pc.select(style);
    cv.Pen().setWidth(pf);
    cv.Brush().setStyle(bsDiagCross);
    const double m = s / 100;
    // Which side of (x, y) the pipe lies on: above for direction 0, below for 1, left for 2 and
    // right for 3.
    const double r = (direction == 0 || direction == 3) ? 1 : ((direction == 1 || direction == 2) ? -1 : 0);
    // Without insulation the outer circle shrinks to the pipe itself, and the rod below reaches
    // down to the pipe.
    if (insulated == 0)
        ins = 0;
    const double R = D / 2 + ins;
    // Distance from the origin to the near edge of the outer circle. With D = 60, ins = 20 and a =
    // 200, R is 50 and h0 is 150.
    const double h0 = a - R;
    const bool vertical = direction != 2 && direction != 3;
    // Draws a circle of radius q around the pipe centre, which lies a mm from (x, y) in the
    // direction given by r. All layers of the pipe use it and so stay concentric.
    auto circle = [&](double q) {
        if (vertical)
            ellipse(pc, P(x - q * m, y - r * (a + q) * m), P(x + q * m, y - r * (a - q) * m));
        else
            ellipse(pc, P(x + r * (a - q) * m, y - q * m), P(x + r * (a + q) * m, y + q * m));
    };
    circle(R);
    if (pc.env.pipe_clamp_kind) {
        cv.Brush().setColor(clBlack);
        cv.Brush().setStyle(bsSolid);
        // Field 0 is how far the clamp extends beyond the pipe's outside; field 1 is the full
        // width of the two small plates.
        const double c0 = parse_number(extract_field(pc.env.clamp_record, 0));
        const double c1 = parse_number(extract_field(pc.env.clamp_record, 1));
        ellipse(pc, P(x - (D / 2 + c0) * m, y - r * (a + D / 2) * m - c0 * m),
                P(x + (D / 2 + c0) * m, y - r * (a - D / 2) * m + c0 * m));
        rect(pc, P(x - c1 / 2 * m, y - (c0 + 2) * m), P(x + c1 / 2 * m, y - 2 * m));
        rect(pc, P(x - c1 / 2 * m, y + (c0 + 2) * m), P(x + c1 / 2 * m, y + 2 * m));
        if (pc.env.clamp_height_dimension) {
            const double hv = parse_number(pc.env.clamp_ceiling_height) - parse_number(pc.env.clamp_pipe_height);
            const double X = 200 * m;
            line(pc, X, y, X, y - hv * m);
            cv.Brush().setStyle(bsClear);
            cv.TextOut(trunc_px(100 * m), trunc_px(y - hv * m / 2),
                       QStringLiteral("h = ") + FormatFloat(QStringLiteral("0"), hv));
            // The text needed a clear brush; the arrowheads need a solid one again.
            cv.Brush().setColor(clBlack);
            cv.Brush().setStyle(bsSolid);
            poly(pc, {P(200 * m, y), P(198 * m, y - 15 * m), P(202 * m, y - 15 * m)});
            poly(pc, {P(200 * m, y - hv * m), P(198 * m, y - hv * m + 15 * m), P(202 * m, y - hv * m + 15 * m)});
        }
    }
    // Silver and then a black hatch go over the whole pipe. The bore drawn later covers the
    // middle, so they remain visible as a ring of thickness t.
    cv.Brush().setColor(clSilver);
    circle(D / 2);
    cv.Brush().setColor(clBlack);
    cv.Brush().setStyle(bsBDiagonal);
    circle(D / 2);
    TColor bore = clBlack;
    if (style == psMarkedFill)
        bore = clYellow;
    else if (medium == 0)
        bore = clAqua;
    else if (medium == 1)
        bore = clOlive;
    else if (medium > 1)
        bore = clSilver;
    cv.Brush().setColor(bore);
    cv.Pen().setWidth(pf);
    const bool highlighted = pc.env.pipe_span_highlighted;
    // A highlighted span overrides the colour chosen from style and medium. The yellow is set
    // after select, which applies a style of its own.
    if (highlighted) {
        pc.select(psMarkedOutline);
        cv.Brush().setColor(clYellow);
    }
    cv.Pen().setWidth(pf);
    cv.Brush().setStyle(bsSolid);
    circle(D / 2 - t);
    cv.Pen().setColor(clGray);
    cv.Brush().setColor((style == psMarkedFill || highlighted) ? clYellow : clGray);
    cv.Pen().setWidth(pf);
    // The rod from the origin to the edge of the insulation; at distance 0 there is nothing to
    // bridge.
    if (a != 0) {
        if (vertical)
            rect(pc, P(x - 2 * pf, y - r * h0 * m), P(x + 2 * pf, y));
        else
            rect(pc, P(x + r * h0 * m, y - 2 * pf), P(x, y + 2 * pf));
    }
    cv.Pen().setWidth(1);
    // The default placement stands for no label, and it differs between vertical and horizontal
    // directions. An empty placement also draws none.
    const QString def = vertical ? QStringLiteral("1;0;0;") : QStringLiteral("0;0;0;");
    if (!label_place.isEmpty() && label_place != def) {
        // The first field is an angle, where 1 is short for 90 degrees; the other two are offsets.
        // "1;20;-30;" gives upright text moved by 20 and -30. Text that is not a number counts as
        // 0.
        const int angle0 = extract_field_sep(label_place, 0, QStringLiteral(";")).trimmed().toInt();
        const int angle = angle0 == 1 ? 90 : angle0;
        const int dx = extract_field_sep(label_place, 1, QStringLiteral(";")).trimmed().toInt();
        const int dy = extract_field_sep(label_place, 2, QStringLiteral(";")).trimmed().toInt();
        const int f = pc.env.draw_target == dtReport ? 3 : pf;
        cv.Font().setName(QStringLiteral("Arial"));
        cv.Font().setHeight(16 * f);
        // The font takes tenths of a degree, so 90 becomes 900.
        cv.Font().setOrientation(angle * 10);
        const double sc = pc.env.typed_scale;
        cv.Brush().setStyle(bsClear);
        const int hf = cv.Font().height();
        const double ox = dx * sc / 100, oy = dy * sc / 100;
        // A is the place of the load and B that of the designation. An angle other than 0 or 90
        // leaves both at the origin.
        TPoint A{x, y}, B{x, y};
        if (angle == 90) {
            A = P(x + hf + ox, y + oy);
            B = P(x + ox, y + oy);
        } else if (angle == 0 && direction == 0) {
            // Direction 0 puts both lines above the origin, the designation over the load. The
            // next branch keeps that order but starts at the origin and goes down.
            A = P(x + ox, y - hf + oy);
            B = P(x + ox, y - 2 * hf + oy);
        } else if (angle == 0) {
            A = P(x + ox, y + hf + oy);
            B = P(x + ox, y + oy);
        }
        cv.TextOut(A.X, A.Y, FormatFloat(QStringLiteral("0.00"), load) + QStringLiteral(" kN"));
        cv.TextOut(B.X, B.Y, designation);
        cv.Brush().setStyle(bsSolid);
        cv.Pen().setWidth(f);
        // Leader from the pipe centre to the load text.
        line(pc, vertical ? P(x, y - r * a * m) : P(x + r * a * m, y), A);
        cv.Pen().setWidth(1);
    }
    cv.Pen().setColor(clYellow);
    cv.Pen().setStyle(psDashDot);
    // Centre lines through the pipe. The overhang of 5 is in pixels and does not grow with the
    // scale.
    if (vertical) {
        line(pc, x - 5 - R * m, y - r * a * m, x + R * m + 5, y - r * a * m);
        line(pc, x - 1, y - 5 - r * (a + R) * m, x - 1, y + 5 - r * (a - R) * m);
    } else {
        line(pc, x - 5, y, x + 5 + r * (a + R) * m, y);
        line(pc, x - 1 + r * a * m, y - 5 - (D / 2 + 2 * ins) * m, x - 1 + r * a * m, y + 5 + (D / 2 + 2 * ins) * m);
    }
    cv.Pen().setStyle(psSolid);
    if (pc.env.help_point && pc.env.draw_target == dtEditor)
        help_point_square(pc, x, y);
    if (pc.env.draw_target == dtHover && pc.construction_kind >= 0 && pc.construction_kind <= 2)
        hover_cross(pc, x, y);
}

// Height of a trapeze rail in mm from its catalogue name: the two digits
// after the first "/", doubled for a double rail ("D" at the end).
int duct_rail_height(const QString& rail)
{
    if (rail.isEmpty())
        return 0;
    // Without a slash indexOf gives -1, so the first two characters are read. A name ending in
    // "/62 D" gives 62, doubled to 124.
    const int slash = rail.indexOf(QLatin1Char('/'));
    bool ok = false;
    int rh = rail.mid(slash + 1, 2).toInt(&ok);
    // A name without the height draws no rail height instead of stopping
    // every repaint of the construction.
    if (!ok)
        rh = 0;
    if (rail.endsWith(QLatin1Char('D')))
        rh *= 2;
    return rh;
}

void draw_rectangular_duct(PartContext& pc, int x, int y, int direction, double B, double H, double /*xl3*/,
                           double sh, double k, double ay, double span, double tx, double s, const QString& rail,
                           const QString& designation, double mass)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    TCanvas& cv = pc.canvas;
    const int pf = pc.env.pf();
    const int rh = duct_rail_height(rail);
    pc.select(psNormal);
    cv.Pen().setWidth(pf);
    // Span in metres times mass per metre times gravity, in kN: 2000 mm at 50 kg/m gives 0.981.
    const double load = span / 1000 * mass * 9.81 / 1000;
    const double m = s / 100;
    double dir = -1;
    if (direction == 0) {
        dir = 1;
        // Moves the start up by the insulation thickness, so that the sheet metal itself begins at
        // the given distance. With ay = 300 and k = 30 the insulation starts at 270 and the duct
        // at 300. In the other directions the duct is drawn upwards, straight from y.
        ay = ay - k;
    } else {
        ay = 0;
    }
    // The cross-section is drawn only if the sheet leaves an opening both ways. Hangers and texts
    // appear regardless.
    if (2 * sh < B && 2 * sh < H) {
        // Insulation, sheet and opening are three nested filled rectangles, so the largest has to
        // come first.
        cv.Brush().setColor(clSilver);
        rect(pc, P(x - k * m, y + dir * ay * m), P(x + (B + k) * m, y + dir * (ay + H + 2 * k) * m));
        cv.Brush().setColor(clBlack);
        rect(pc, P(x, y + dir * (ay + k) * m), P(x + B * m, y + dir * (ay + H + k) * m));
        cv.Brush().setColor(clWhite);
        rect(pc, P(x + sh * m, y + dir * (ay + sh + k) * m), P(x + (B - sh) * m, y + dir * (ay + H + k - sh) * m));
        cv.Pen().setColor(clBlack);
        // A bent line across the opening from the lower left to the upper right corner, with its
        // knee about a fifth of the way in from the left.
        if (dir > 0)
            cv.Polyline(std::vector<TPoint>{
                P(x + sh * m, y + (ay + H + k - sh) * m),
                P(x + sh * m + (B - 2 * sh) * m / 5, y + (ay + sh + k) * m + (H - 2 * sh) * m / 5),
                P(x + (B - sh) * m, y + (ay + sh + k) * m)});
        else
            cv.Polyline(std::vector<TPoint>{
                P(x + sh * m, y - (ay + k + sh) * m),
                P(x + sh * m + (B - 2 * sh) * m / 5, y - (ay + H + sh + k) * m + (H - 2 * sh) * m / 5),
                P(x + (B - sh) * m, y - (ay + H - sh + k) * m)});
        cv.Brush().setColor(clSilver);
    }
    const QString load_text = FormatFloat(QStringLiteral("0.00"), load) + QStringLiteral(" kN ") + designation;
    // Hangers no further apart than the duct width attach to its sides at about half height. A
    // wider spacing takes the next branch, where a rail carries the duct from below.
    if (direction == 0 && tx <= B) {
        const double ym = y + ay * m + H * m / 2;
        cv.Pen().setColor(clBlack);
        line(pc, x - 6, ym, x, ym);
        line(pc, x + B * m + 6, ym, x + B * m, ym);
        cv.Pen().setColor(clBlue);
        cv.Pen().setWidth(2 * pf);
        line(pc, x - 2, y, x - 2, y + H * m / 2 + ay * m);
        line(pc, x + B * m + 2, y, x + B * m + 2, y + H * m / 2 + ay * m);
        cv.Pen().setWidth(pf);
        cv.Pen().setColor(clBlack);
    } else if (direction == 0) {
        // Centres the hangers around the duct. With B = 400 and tx = 500 they stand 50 outside
        // each side; the rail projects another 50, which makes the length of tx + 100 = 600 in its
        // label.
        const double o = (tx - B) / 2;
        cv.Pen().setColor(clBlue);
        cv.Pen().setWidth(2 * pf);
        // Underside of the insulation, where the hangers end and the rail begins.
        const double bottom = y + (H + ay + 2 * k) * m;
        line(pc, x - o * m - 2, y, x - o * m - 2, bottom);
        line(pc, x + (o + B) * m + 2, y, x + (o + B) * m + 2, bottom);
        cv.Pen().setWidth(pf);
        cv.Pen().setColor(clBlack);
        cv.Brush().setColor(clGray);
        rect(pc, P(x - (o + 50) * m - 2, bottom), P(x + (o + B + 50) * m + 2, y + (H + ay + 2 * k + rh) * m));
        cv.Brush().setStyle(bsClear);
        cv.Pen().setColor(clBlack);
        cv.Font().setSize(10 * pf);
        const int tx0 = trunc_px(x - (o + 50) * m - 2);
        const double under = y + (H + ay + 2 * k + rh) * m;
        cv.TextOut(tx0, trunc_px(under + 10 * pf), rail + FormatFloat(QStringLiteral(" x 0"), tx + 100));
        cv.TextOut(tx0, trunc_px(under + 30 * pf), load_text);
    }
    cv.Brush().setStyle(bsClear);
    cv.Pen().setColor(clBlack);
    cv.Font().setSize(10 * pf);
    // The rail branch has already written the load below its own label, so it is left out here.
    if (direction == 0 && tx <= B)
        cv.TextOut(x, trunc_px(y + (ay + H + 2 * k) * m + 10 * pf), load_text);
    else if (direction != 0)
        cv.TextOut(x, trunc_px(y - (H + 2 * k) * m - 30 * pf), load_text);
}

// ------------------------------------------------------- support element

void draw_support_element(PartContext& pc, int x, int y, double length, double s, int direction,
                          const QString& name)
{
    const PartContext::Drawing drawing(pc);
    using namespace part_keys;
    TCanvas& cv = pc.canvas;
    if (direction == 10)
        direction = 0;
    // Reversing the scale mirrors the element: direction 2 extends down instead of up, and
    // direction 1 to the left instead of to the right.
    if (direction == 1 || direction == 2)
        s = -s;
    // Half widths, so nut = 10 is drawn 20 wide. An unknown name keeps 0: the nut and rod shrink
    // to lines while the plate and cone still appear.
    double nut = 0, rod = 0;
    if (name == support_element_m10) {
        nut = 10, rod = 5;
    } else if (name == support_element_m12) {
        nut = 10, rod = 6;
    } else if (name == support_element_m16) {
        nut = 13, rod = 8;
    } else if (name == support_element_g12) {
        nut = 13, rod = 10;
    } else if (name == support_element_g34) {
        nut = 16, rod = 13;
    }
    const double L = length;
    // Each row holds a start, an end and the half width at both, so unequal widths make a taper.
    // For L = 500: plate from 500 to 495, cone to 475, nut to 435, rod to 0.
    const double parts[4][4] = {
        {L, L - 5, 46, 46}, {L - 5, L - 25, 40, 20}, {L - 25, L - 65, nut, nut}, {L - 65, 0, rod, rod}};
    const double m = s / 100;
    const bool vertical = direction == 0 || direction == 2;
    const bool horizontal = direction == 1 || direction == 3;
    for (const auto& p : parts) {
        pc.preamble(psNormal);
        const double a = p[0], b = p[1], ha = p[2], hb = p[3];
        // Vertically the plate lies at the far end, L away from y. In the horizontal case the
        // position is L - a, which puts the plate at x.
        if (vertical)
            poly(pc, {P(x - ha * m, y - a * m), P(x - hb * m, y - b * m), P(x + hb * m, y - b * m),
                      P(x + ha * m, y - a * m)});
        else if (horizontal)
            poly(pc, {P(x + (L - a) * m, y - ha * m), P(x + (L - b) * m, y - hb * m), P(x + (L - b) * m, y + hb * m),
                      P(x + (L - a) * m, y + ha * m)});
    }
    if (!vertical && !horizontal)
        return;
    cv.Pen().setWidth(1);
    cv.Pen().setColor(clTeal);
    cv.Pen().setStyle(psDashDot);
    // The axis extends 10 mm past both ends. Since m carries the sign from above, it follows the
    // mirrored directions too.
    if (vertical)
        line(pc, TPoint{x, trunc_px(y + 10 * m)}, TPoint{x, trunc_px(y - (L + 10) * m)});
    else
        line(pc, TPoint{trunc_px(x - 10 * m), y}, TPoint{trunc_px(x + (L + 10) * m), y});
    cv.Pen().setStyle(psSolid);
}
