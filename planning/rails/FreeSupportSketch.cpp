/*
 * Draws a strut that runs from a joint on a horizontal member to a wall at the left or right edge
 * of the picture. draw_support_sketch picks the picture from wall, joint type, distance and angle,
 * and writes at most one message to the canvas passed for it. The pictures compute in doubles
 * along two unit vectors, u down the length of the strut and v across it, and cut to whole pixels
 * only when drawing. The sign s turns the layout over: 1 puts the member at the bottom with the
 * strut rising, -1 at the top with it falling.
 */
#include "FreeSupportSketch.h"

#include "Canvas.h"
#include "RailsData.h"

#include <cmath>
#include <vector>

namespace {

struct V {
    double x, y;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }
TPoint P(V v) { return {int(std::trunc(v.x)), int(std::trunc(v.y))}; }

// Where the line through p in direction u reaches x = edge.
V at_edge(V p, V u, double edge)
{
    // A vertical direction never reaches another x, so p comes back unchanged instead of a
    // division by zero.
    if (u.x == 0)
        return p;
    // From p (100, 150) with u (-0.6, -0.8) and edge 0, k is about 166.7 and the point is about
    // (0, 16.7).
    const double k = (edge - p.x) / u.x;
    return p + k * u;
}

void member(TCanvas& c, int y0, int s)
{
    c.Rectangle(0, y0, 255, y0 + 30 * s);
    c.TextOut(100, s > 0 ? y0 + 5 : y0 - 25, text_of(185));
}

void dimension(TCanvas& c, int x, int y0, int s)
{
    c.Pen().setColor(clBlue);
    c.Brush().setColor(clBlue);
    c.MoveTo(x, y0 + 8 * s), c.LineTo(x, 120 - 5 * s);
    c.MoveTo(0, 120), c.LineTo(x, 120);
    c.Polygon({{x, 120}, {x - 8, 122}, {x - 8, 118}});
    // Whatever is drawn next gets black lines and a window-coloured fill, so shapes meant to have
    // the face colour set by draw_support_sketch must be drawn before this.
    c.Pen().setColor(clBlack);
    c.Brush().setColor(clWindow);
    c.TextOut(50, 105, QStringLiteral("x"));
}

void t_picture(TCanvas& c, double a, int s, double edge, int H)
{
    const int y0 = s > 0 ? 190 : 25;
    const double cs = std::cos(a * M_PI / 180), sn = std::sin(a * M_PI / 180);
    const V u{-cs, -sn}, v{sn, -cs};
    member(c, y0, s);
    const V p{130, double(y0 - 30 * s)};
    const V e = p + 32 * u;
    c.Polygon({P(p - 15 * v), P(p + 15 * v), P(e + 15 * v), P(e - 15 * v)});
    const V c1 = e - (H / 2.0) * v, c2 = e + (H / 2.0) * v;
    c.Polygon({P(c1), P(c2), P(at_edge(c2, u, edge)), P(at_edge(c1, u, edge))});
    // Filled shapes cover what lies under them: the joint body hides the lower end of the strut,
    // and the hexagon has to follow the body to stay visible.
    c.Polygon({{195, y0}, {65, y0}, {65, y0 - 15 * s}, {85, y0 - 15 * s}, {115, y0 - 45 * s},
               {145, y0 - 45 * s}, {175, y0 - 15 * s}, {195, y0 - 15 * s}});
    c.Polygon({{124, y0 - 39 * s}, {119, y0 - 30 * s}, {124, y0 - 21 * s}, {136, y0 - 21 * s},
               {141, y0 - 30 * s}, {136, y0 - 39 * s}});
    c.Pen().setColor(clBlue);
    c.Brush().setColor(clBlue);
    c.MoveTo(115, y0 - 30), c.LineTo(145, y0 - 30);
    c.MoveTo(80, y0 - 20), c.LineTo(80, y0 + 5);
    c.MoveTo(180, y0 - 20), c.LineTo(180, y0 + 5);
    c.MoveTo(130, y0 + 20 * s), c.LineTo(130, 120 - 5 * s);
    c.MoveTo(0, 120), c.LineTo(130, 120);
    c.Polygon({{130, 120}, {122, 122}, {122, 118}});
    c.Pen().setColor(clBlack);
    c.Brush().setColor(clWindow);
    c.TextOut(50, 105, QStringLiteral("x"));
}

// The V picture; mirrored about x = 130 for the right wall.
void v_picture(TCanvas& c, double a, int s, bool mirror, int H)
{
    const int y0 = s > 0 ? 190 : 25;
    // All geometry is computed as for the left wall and reflected only here, so x 80 becomes 180
    // while y stays.
    auto X = [mirror](double x) { return mirror ? 260 - x : x; };
    auto M = [&](V p) { return TPoint{int(std::trunc(X(p.x))), int(std::trunc(p.y))}; };
    const double cs = std::cos(a * M_PI / 180), sn = std::sin(a * M_PI / 180);
    const V u{-cs, -sn}, v{sn, -cs};
    member(c, y0, s);
    c.Rectangle(int(X(80)), y0 - 4 * s, int(X(130)), y0);
    c.Polyline(std::vector<TPoint>{{int(X(80)), y0}, {int(X(80)), y0 + 3 * s}, {int(X(120)), y0 + 3 * s},
                                   {int(X(120)), y0 - 4 * s}});
    const V b{130, double(y0 - 8 * s)};
    // The factor s keeps the offset on the matching side: at 45 degrees v points up and right, at
    // 315 up and left, which s = -1 turns into down and right.
    const V q0 = b + 10 * u + (8.0 * s) * v, q1 = q0 + (double(H) * s) * v;
    c.Polygon({M(q0), M(q1), M(at_edge(q1, u, 0)), M(at_edge(q0, u, 0))});
    const V t0 = b + (8.0 * s) * v, t1 = b + (4.0 * s) * v;
    c.Polygon({M(t0), M(t0 + 50 * u), M(t1 + 50 * u), M(t1)});
    c.Ellipse(int(X(122)), y0 - 16 * s, int(X(138)), y0);
    dimension(c, mirror ? 155 : 105, y0, s);
}

}  // namespace

QString draw_support_sketch(TCanvas& c, TCanvas& messages, const SupportSketchInput& in)
{
    QString message;
    // A later condition overwrites this text, so the last one met decides what is shown.
    if (!in.anySideVisible)
        message = text_of(361);
    const double a = in.alpha;
    c.Brush().setColor(clBtnFace);
    c.Pen().setColor(clBlack);
    if (in.leftWall && !in.anyW) {
        if ((in.railV && in.x < 100) || (in.railT && in.x < 250))
            message = text_of(704);
        const bool angle = a < 90 || a > 270;
        if (angle && in.railT && in.x >= 250)
            t_picture(c, a, a < 90 ? 1 : -1, 0, in.H);
        else if (angle && in.railV && in.x >= 100)
            v_picture(c, a, a < 90 ? 1 : -1, false, in.H);
    }
    if (in.rightWall && !in.anyW) {
        const int d = in.rightWallX - in.x;
        if (d < 50)
            message = text_of(705);
        const bool angle = (a > 90 && a < 180) || (a > 180 && a < 270);
        const int s = a < 180 ? 1 : -1;
        // The T picture takes the angle as it is, because a negative cosine already sends u to the
        // right. The V picture needs it folded into the left wall's range: 150 becomes 30 and 210
        // becomes 330.
        if (angle && in.railT && d >= 250)
            t_picture(c, a, s, 255, in.H);
        else if (angle && in.railV && d >= 50)
            v_picture(c, a < 180 ? 180 - a : 540 - a, s, true, in.H);
    }
    if (!message.isEmpty())
        messages.TextOut(10, 100, message);
    return message;
}
