// Load symbols, rails, special beams and pipe runs.
#include "Teile.h"

#include "SysUtils.h"

#include <cmath>

namespace {

// Label angles 0, 30, 45, 60, 90 degrees; -1 for any other.
int angle_index(int angle)
{
    switch (angle) {
    case 0: return 0;
    case 30: return 1;
    case 45: return 2;
    case 60: return 3;
    case 90: return 4;
    default: return -1;
    }
}

// Sine and cosine rounded to two digits. These tables and the two pixel shifts below are indexed
// by angle_index(), so they need the same five entries in the same order, and -1 must be ruled out
// first.
constexpr double kSin[] = {0, 0.5, 0.71, 0.87, 1.0};
constexpr double kCos[] = {1, 0.87, 0.71, 0.5, 0};
constexpr int kStandingShift[] = {-5, 0, 5, 10, 15};
constexpr int kHangingShift[] = {-5, -15, -20, -20, -20};

// Takes the height in pixels, not points, and the angle in tenths of a degree, so 900 stands
// upright.
void set_rotated_font(TCanvas& c, int cell_height, int tenths)
{
    c.Font().setName(QStringLiteral("Arial"));
    c.Font().setHeight(cell_height);
    c.Font().setOrientation(tenths);
}

}  // namespace

// Draws the load as a filled bar, b mm long and standing on the member, or hanging below it when
// direction is 1. The label gives the total: b = 2000 and q = 5 make 10.00 kN.
void draw_distributed_load(PartContext& pc, int x0, int y, int level, double b, double q, double scale,
                           int direction, const QString& name, int angle)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    TCanvas& c = pc.canvas;
    double s = pc.env.member_height;
    int sgn = 1;
    if (direction == 1) {
        sgn = -1;
        s = 0;
    }
    // Small loads are drawn as if they were 10 so that the bar stays visible; the label still uses
    // the real q.
    const double P = q < 10 ? 10 : q;
    const int pf = pc.preamble(psBlueOutline, psMarkedOutline);
    c.Pen().setWidth(2 * pf);
    c.Brush().setColor(clBlue);
    c.Brush().setStyle(bsVertical);

    int yb = y;
    // Without a frame portal the base is raised by the level difference: 200 at scale 50 lifts it
    // by 100 pixels. At zero difference a standing load is set on top of the member instead.
    if (!pc.env.frame_portal_kind) {
        double h = level - pc.env.lage0;
        if (h == 0 && direction == 0)
            h = trunc_px(s);
        yb = trunc_px(y - h * scale / 100);
    }
    c.Rectangle(x0, trunc_px(yb - 5 * sgn - P * scale * sgn / 100), trunc_px(x0 + b * scale / 100), yb);

    c.Pen().setWidth(pf);
    c.Pen().setColor(clBlack);
    c.Brush().setStyle(bsClear);
    const QString label = QStringLiteral("q*b = ") + FormatFloat(QStringLiteral("0.00"), b / 1000 * q)
                          + QStringLiteral(" kN");
    c.Font().setSize(12 * pf);
    const int ai = angle_index(angle);
    // Vertical extent of the slanted label. It has to be measured before the rotated font is set,
    // and is 0 for an angle outside the table.
    const double w = c.TextWidth(label) * (ai < 0 ? 0 : kSin[ai]);
    set_rotated_font(c, 16 * pf, angle * 10);

    // An angle outside the table gets no label. Hanging loads are labelled even when force labels
    // are switched off.
    if (ai >= 0 && (direction == 1 || pc.env.force_labels)) {
        const double Pp = P * scale / 100;
        const double Sp = s * scale / 100;
        const int lx = trunc_px(x0 + 16 * pf * kSin[ai]);
        if (direction != 1) {
            const int ly = trunc_px(yb - Pp - Sp - 25 + kStandingShift[ai]);
            report_label_out(pc, pc.canvas, {{lx, ly, label}, {x0, trunc_px(ly - 16 * pf * kCos[ai]), name}});
        } else {
            // Moves the label down by its slanted height, because the rotated text rises from its
            // starting point and would otherwise run into the bar.
            yb = trunc_px(yb + w);
            const int ly = trunc_px(yb + Pp + 25 + kHangingShift[ai]);
            // At 0 degrees the name goes below the value, at other angles above or beside it.
            report_label_out(pc, pc.canvas, {{lx, ly, label}, {x0, ai == 0 ? ly + 15 * pf : trunc_px(ly - 16 * pf * kCos[ai]), name}});
        }
    }
    // Turns the font back to horizontal so that later text is not slanted.
    set_rotated_font(c, 14 * pf, 0);
}

// a is the eccentricity in mm, and its sign decides the side: positive puts the arrow above the
// member, negative below, and zero at mid-height. The lever is a symbol of at least 50 pixels and
// not drawn to the size of a.
void draw_eccentric_force(PartContext& pc, int x, int y, double force, double a, double scale, int direction,
                          const QString& name)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    TCanvas& c = pc.canvas;
    const double r = scale < 50 ? 50 : scale;
    const double d = direction != 0 ? -1 : 1;
    const double m = std::fabs(a / 100);
    double H = pc.env.member_height;
    double up = 1;
    if (a < 0) {
        H = 0;
        up = -1;
    }
    const double sigma = a > 0 ? 1 : (a < 0 ? -1 : 0);
    const double Hd = a == 0 ? H / 2 : H;
    const int pf = pc.preamble(psBlueOutline);

    // With H = 200, scale = 100 and a > 0 the lever runs from y - 200 to y - 310, which is 10
    // pixels past the arrow at y - 300.
    if (a != 0)
        line(pc, x, y - H * scale / 100, x, y - sigma * r - H * scale / 100 - 0.1 * up * r);
    const double ya = y - sigma * r - Hd * scale / 100;
    line(pc, x - 0.6 * r * d, ya, x, ya);
    poly(pc, {{x, trunc_px(ya)},
              {trunc_px(x - 0.24 * r * d), trunc_px(ya - 0.08 * r)},
              {trunc_px(x - 0.24 * r * d), trunc_px(ya + 0.08 * r)}});

    c.Font().setName(QStringLiteral("Arial"));
    c.Font().setSize(12 * pf);
    c.Brush().setStyle(bsClear);
    // The sign is dropped because the arrow shows the direction; eccentric forces get a third
    // decimal.
    const QString text = FormatFloat(a == 0 ? QStringLiteral("0.00") : QStringLiteral("0.000"), std::fabs(force))
                         + QStringLiteral(" kN");
    const int xt = x - 20 * pf;
    const double yt = y - sigma * r - H * scale / 100;
    if (pc.env.force_labels)
        report_label_out(pc, pc.canvas, {{xt, trunc_px(yt - 15 * pf * up - 10 * pf), text}, {xt, trunc_px(yt - 30 * pf * up - 10 * pf), name}});
    // m is a / 100, so the further division by 10 gives metres: a = 250 is shown as 0.25 m.
    if (pc.env.general_labels && a != 0)
        c.TextOut(xt, trunc_px(yt + 25 * pf * up - 5 * pf),
                  FormatFloat(QStringLiteral("0.00"), m / 10) + QStringLiteral(" m"));
}

// Draws a cross at the member and a curved arrow over it, both centred at half the member height.
// M is divided by 1000 for the kNm label and loses its sign.
void draw_moment(PartContext& pc, int x, int y, double M, double scale, int direction)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    TCanvas& c = pc.canvas;
    const double l = scale < 50 ? 50 : scale;
    const double rho = direction != 0 ? -1 : 1;
    const double H = pc.env.member_height;
    const int pf = pc.preamble(psBlueOutline);

    line(pc, x - 0.15 * l * rho, y - H * scale / 200, x + 0.15 * l * rho, y - H * scale / 200);
    line(pc, x, y - (H / 100 + 0.3) * scale, x, y + 0.3 * scale);

    c.Pen().setColor(clBlue);
    // Half of the box height from top to y + 0.35 * l, so the box is square and the arc belongs to
    // a circle.
    const double B = l * (H / 100 + 0.7) / 2;
    const int top = trunc_px(y - (H / 100 + 0.35) * l);
    // Start and end point at the upper corners of the box, so the arc covers the top quarter of
    // the circle.
    c.Arc(trunc_px(x - B), top, trunc_px(x + B), trunc_px(y + 0.35 * l), trunc_px(x + B), top, trunc_px(x - B),
          top);

    // Offset of the 45 degree point on the circle, where the arc ends; B = 135 gives about 95. rho
    // chooses the end that carries the arrowhead.
    const double Bh = std::sqrt(B * B / 2);
    const double tipx = x + Bh * rho;
    const double ya = y - Bh - l * H / 200;
    poly(pc, {{trunc_px(tipx), trunc_px(ya)},
              {trunc_px(tipx - 0.16 * l * rho), trunc_px(ya - 0.04 * l)},
              {trunc_px(tipx - 0.08 * l * rho), trunc_px(ya - 0.14 * l)}});
    c.Brush().setColor(clBtnFace);

    c.Font().setName(QStringLiteral("Arial"));
    c.Font().setSize(12 * pf);
    if (pc.env.force_labels)
        report_label_out(pc, pc.canvas, {{x - 20 * pf, trunc_px(y - l * (H / 100 + 0.35) - 30 * pf),
                        QStringLiteral("M=") + FormatFloat(QStringLiteral("0.000"), std::fabs(M) / 1000)
                            + QStringLiteral(" kNm")}});
}

// The tip lies at (x, y). Directions 0 and 1 point down and up, 2 and 3 right and left.
void draw_force_arrow(PartContext& pc, int x, int y, double size, int direction, const QString& value_text,
                      const QString& name, int text_angle, int text_dx, int text_dy)
{
    const PartContext::Drawing drawing(pc);
    TCanvas& c = pc.canvas;
    double r = size < 50 ? 50 : size;
    // A negative size flips the shaft and head, so one set of formulas serves both senses of an
    // axis.
    if (direction == 1 || direction == 3)
        r = -r;
    const int pf = pc.preamble(psTealBody);
    const bool vertical = direction == 0 || direction == 1;
    if (vertical) {
        line(pc, x, y - 0.2 * r, x, y - 0.5 * r);
        poly(pc, {{x, y}, {trunc_px(x + 0.085 * r), trunc_px(y - 0.24 * r)},
                  {trunc_px(x - 0.08 * r), trunc_px(y - 0.24 * r)}});
    }
    pc.select(pc.is_marked() ? psMarkedFill : psTealBody);
    if (direction == 2 || direction == 3) {
        line(pc, x - 0.2 * r, y, x - 0.5 * r, y);
        poly(pc, {{x, y}, {trunc_px(x - 0.24 * r), trunc_px(y + 0.085 * r)},
                  {trunc_px(x - 0.24 * r), trunc_px(y - 0.08 * r)}});
    }
    // A zero offset in both directions means no label and no leader line.
    if (text_dx != 0 || text_dy != 0) {
        const int f = pc.env.draw_target == dtReport ? 3 : pf;
        set_rotated_font(c, 16 * f, text_angle != 0 ? 900 : 0);
        c.Brush().setStyle(bsClear);
        const double S = pc.env.typed_scale;
        // The offsets are scaled by typed_scale per 100, so text_dx = 200 at 50 moves the text by
        // 100 pixels.
        const int tx = trunc_px(x + text_dx * S / 100);
        const int ty = trunc_px(y + text_dy * S / 100);
        // Read after the font has been set, because it serves as the line spacing below.
        const int Mh = c.Font().height();
        if (vertical)
            line(pc, x, y - 0.55 * r, tx, ty);
        else
            line(pc, x - 0.55 * r, y, tx, ty);
        // The usual place is above the end of the leader, with the name one line above the value.
        TPoint value{tx, ty - Mh}, label{tx, ty - 2 * Mh};
        if (text_angle == 0) {
            // An upward arrow has its text below the leader end, so the lines run downwards from
            // there.
            if (direction == 1) {
                value = {tx, ty + Mh};
                label = {tx, ty};
            }
        } else if (vertical || direction == 3) {
            value = {tx + Mh, ty};
            label = {tx, ty};
        } else if (direction == 2) {
            value = {tx - Mh, ty};
            label = {tx - 2 * Mh, ty};
        }
        report_label_out(pc, pc.canvas, {{value.X, value.Y, value_text}, {label.X, label.Y, name}});
    }
    set_rotated_font(c, 42, 0);
    if (pc.env.help_point && pc.env.draw_target == dtEditor)
        help_point_square(pc, x, y);
}

// The height is in mm but the length in metres, hence the factor 10: 2 m at scale 50 gives 1000
// pixels.
void draw_mounting_rail(PartContext& pc, const QString& name, int x, int y, double scale, double height,
                        double length)
{
    const PartContext::Drawing drawing(pc);
    const double hh = height / 100 * scale;
    const double ll = length * 10 * scale;
    // A name ending in D marks a double rail, which gets a dividing line along its middle.
    const bool twin = name.endsWith(QLatin1Char('D'));
    pc.preamble(psNormal);
    const int k = pc.construction_kind;
    // Kind 0 lies to the right of x with y as its lower edge; other kinds hang down from y.
    if (k == 0) {
        poly(pc, {{x, y}, {x, trunc_px(y - hh)}, {trunc_px(x + ll), trunc_px(y - hh)}, {trunc_px(x + ll), y}});
        if (twin)
            line(pc, x, y - hh / 2, x + ll, y - hh / 2);
    } else {
        poly(pc, {{x, y}, {trunc_px(x + hh), y}, {trunc_px(x + hh), trunc_px(y + ll)}, {x, trunc_px(y + ll)}});
        if (twin)
            line(pc, x + hh / 2, y, x + hh / 2, y + ll);
    }
    if (pc.env.help_point && pc.env.draw_target == dtEditor)
        help_point_square(pc, x, y);
    // For kind 2 the cross marks the lower end instead of the anchor.
    if (pc.env.draw_target == dtHover)
        hover_cross(pc, x, k == 2 ? trunc_px(y + ll) : y);
}

// Here the length is in mm, unlike the rail and the pipe, and y is the lower edge.
void draw_special_beam(PartContext& pc, int x, int y, double scale, double height, double length)
{
    const PartContext::Drawing drawing(pc);
    pc.preamble(psNormal);
    const int top = trunc_px(y - height / 100 * scale);
    const int right = trunc_px(x + scale * length / 100);
    poly(pc, {{x, y}, {x, top}, {right, top}, {right, y}});
}

// Diameter and insulation are in mm, the length in metres; y is the underside of the bare pipe.
void draw_pipe_run(PartContext& pc, int x, int y, double scale, double diameter, double length,
                   double insulation)
{
    const PartContext::Drawing drawing(pc);
    const double d = diameter / 100 * scale;
    const double l = length * 10 * scale;
    const double t = insulation / 100 * scale;
    pc.preamble(psNormal);
    const int right = trunc_px(x + l);
    // The hatched band is drawn first so that the pipe covers its middle. 100 mm with 30 mm of
    // insulation at scale 100 makes it 160 pixels high.
    if (insulation > 0) {
        const TBrushStyle saved = pc.canvas.Brush().style();
        pc.canvas.Brush().setStyle(bsDiagCross);
        poly(pc, {{x, trunc_px(y + t)}, {x, trunc_px(y - d - t)}, {right, trunc_px(y - d - t)}, {right, trunc_px(y + t)}});
        // Without this the pipe itself would be hatched as well.
        pc.canvas.Brush().setStyle(saved);
    }
    poly(pc, {{x, y}, {x, trunc_px(y - d)}, {right, trunc_px(y - d)}, {right, y}});
}
