// Cantilever brackets, console beams, struts, support consoles, threaded rods.
#include "Teile.h"

#include "FrameParts.h"
#include "SysUtils.h"

#include <cmath>

namespace {

// Takes the centre and diameter in mm and hands ellipse() two opposite corners of the bounding
// square, so u = 65, v = 25, d = 10 becomes (60, 20) and (70, 30).
void hole(PartContext& pc, const MmMap& m, double u, double v, double d)
{
    ellipse(pc, m.at(u - d / 2, v - d / 2), m.at(u + d / 2, v + d / 2));
}

// Slot 25 mm along and 10 mm across with cut corners, centred at (u, v);
// along_u tells whether the profile runs along u.
void slot(PartContext& pc, const MmMap& m, double u, double v, bool along_u)
{
    // The corners are listed in order around the outline; reordering them would make the polygon
    // cross itself.
    static const double pts[8][2] = {{7.5, -5}, {12.5, -2.5}, {12.5, 2.5}, {7.5, 5},
                                     {-7.5, 5}, {-12.5, 2.5}, {-12.5, -2.5}, {-7.5, -5}};
    std::vector<TPoint> v8;
    // Exchanging the two offsets lays the same symmetric shape along v, so one table serves both
    // directions.
    for (const auto& p : pts)
        v8.push_back(along_u ? m.at(u + p[0], v + p[1]) : m.at(u + p[1], v + p[0]));
    pc.canvas.Polygon(v8);
}

// Holes and slots drawn after this are filled white and read as openings in the profile.
void white_brush(PartContext& pc)
{
    pc.canvas.Brush().setColor(clWhite);
    pc.canvas.Brush().setStyle(bsSolid);
}

}  // namespace

// Lengths are in mm and scale is pixels per 100 mm. Orientations 0 and 1 run the arm along u,
// mirrored for 1; 2 and 3 run it along v, mirrored for 3. Another value draws no bracket.
void draw_cantilever_bracket(PartContext& pc, const QString& designation, int x, int y, double length,
                             double scale, int orientation, int series)
{
    const PartContext::Drawing drawing(pc);
    // The arm height stays at 30 mm when no lookup is set or when it returns a negative number;
    // zero is accepted as a height.
    double a = 30;
    if (pc.env.cantilever_arm_height) {
        const double found = pc.env.cantilever_arm_height(designation, series);
        if (found >= 0)
            a = found;
    }
    const double sx = orientation == 1 ? -1 : 1;
    const double sy = orientation == 3 ? -1 : 1;
    pc.preamble(psNormal);
    const MmMap m{double(x), double(y), scale / 100};
    const double l = length;
    if (orientation == 0 || orientation == 1) {
        // One stroke traces both parts: first the arm from u = 8 to l, then the 8 mm plate from v
        // = 45 to v = -a, with the shared edge at u = 8 in between.
        poly(pc, {m.at(8 * sx, 0), m.at(8 * sx, -a), m.at(l * sx, -a), m.at(l * sx, 0), m.at(8 * sx, 0),
                  m.at(8 * sx, 45), m.at(0, 45), m.at(0, -a), m.at(8 * sx, -a)});
    } else if (orientation == 2 || orientation == 3) {
        // The same figure with the axes exchanged: the plate now reaches from u = -45 to u = a.
        poly(pc, {m.at(0, 8 * sy), m.at(a, 8 * sy), m.at(a, l * sy), m.at(0, l * sy), m.at(0, 8 * sy),
                  m.at(-45, 8 * sy), m.at(-45, 0), m.at(a, 0), m.at(a, 8 * sy)});
    }
    if (pc.env.draw_target == dtHover)
        hover_cross(pc, x, y);
}

namespace {

// State of one beam while it is drawn. The members up to key are filled by position in
// draw_console_beam(), so their order matters. S is pixels per 100 mm, h and l are mm. outline()
// must run before the pattern methods, because it may move x or replace variant and key, which
// they read.
struct ConsoleBeam {
    PartContext& pc;
    double x, y, S, h, l;
    int style, variant, holes;
    QString key;
    bool horizontal_head = false;
    // Direction along u: -1 mirrors the head plate, the beam and the pattern_b() holes to the
    // other side of x.
    double t = 1;

    // Built from the current members at the time of the call, so a shift of x made in outline()
    // reaches what is drawn later.
    MmMap map() const { return MmMap{x, y, S / 100}; }
    void quad(std::initializer_list<std::pair<double, double>> pts) const
    {
        const MmMap m = map();
        std::vector<TPoint> v;
        for (const auto& [u, w] : pts)
            v.push_back(m.at(u, w));
        pc.canvas.Polygon(v);
    }
    void outline();
    void pattern_a();
    void pattern_b();
    void pattern_c();
};

void ConsoleBeam::outline()
{
    // Overhang of a 190 mm or 220 mm head plate past either edge of the profile; h = 80 gives 55
    // and 70.
    const double o190 = (190 - h) / 2;
    const double o220 = (220 - h) / 2;
    const bool head10 = style == 10;
    // Styles 20 and 30 with a horizontal head are drawn like style 12. This case is tested before
    // the vertical ones below, so they do not reach those.
    const bool head12 = style == 12 || ((style == 20 || style == 30) && horizontal_head);
    if (style == 0) {
        quad({{0, 0}, {0, -h}, {l, -h}, {l, 0}});
    } else if (style == 1) {
        quad({{0, 0}, {h, 0}, {h, l}, {0, l}});
    } else if (style == 2) {
        quad({{0, 0}, {h, 0}, {h, -l}, {0, -l}});
    } else if (style == 3) {
        quad({{0, o220}, {0, -(h + o220)}, {12, -(h + o220)}, {12, o220}});
        // The beam starts 8 mm behind the outer face of the 12 mm plate. The move stays in x, so
        // later passes count from the shifted position.
        x = trunc_px(x + 8 * S / 100);
        quad({{0, 0}, {0, -h}, {l, -h}, {l, 0}});
    } else if (head10 || head12) {
        const double o = head10 ? o190 : o220;
        quad({{0, o}, {0, -(h + o)}, {12 * t, -(h + o)}, {12 * t, o}});
        quad({{12 * t, 0}, {12 * t, -h}, {l * t, -h}, {l * t, 0}});
    } else if (style == 20 || style == 22) {
        const double o = style == 20 ? o190 : o220;
        // The plate takes the first 12 mm and the beam goes on from there to l, so l includes the
        // plate. Styles 30 and 32 do the same towards negative v.
        quad({{-o, 0}, {h + o, 0}, {h + o, 12}, {-o, 12}});
        quad({{0, 12}, {h, 12}, {h, l}, {0, l}});
    } else if (style == 30 || style == 32) {
        const double o = style == 30 ? o190 : o220;
        quad({{-o, 0}, {h + o, 0}, {h + o, -12}, {-o, -12}});
        quad({{0, -12}, {h, -12}, {h, -l}, {0, -l}});
    }
    // Makes a style 12 beam pass the variant and key checks of pattern_b() whatever the caller
    // sent; the height check there still applies.
    if (style == 12) {
        variant = 0;
        key = frame_parts::kProfilePrefix;
    }
}

// Holes for vertical beams with a head plate; e mirrors the pattern for the standing ones. Styles
// 20 and 30 with a horizontal head are left to pattern_b().
void ConsoleBeam::pattern_a()
{
    const bool hanging = style == 22 || (style == 20 && !horizontal_head);
    const bool standing = style == 32 || (style == 30 && !horizontal_head);
    if (!hanging && !standing)
        return;
    white_brush(pc);
    const double e = hanging ? 1 : -1;
    const MmMap m = map();
    int k = 0;
    // Stopping 15 mm short leaves room for the hole at p + 10 with its 5 mm radius. With l at 40
    // or less nothing is drawn.
    for (double p = 25; l - 15 > p; p += 20, ++k) {
        // k runs from 0 to 5 once and then repeats 1 to 5, a cycle of five steps or 100 mm.
        if (k > 5)
            k = 1;
        hole(pc, m, 65, e * p, 10);
        hole(pc, m, 15, e * (p + 10), 10);
        // Together with the k == 5 case this gives the middle row a 50 mm pitch: p = 65 sets a
        // hole at 65 and a slot at 40, p = 125 a hole at 115 and a slot at 90, p = 165 a hole at
        // 165 again.
        if (k == 2) {
            hole(pc, m, 40, e * p, 10);
            slot(pc, m, 40, e * (p - 25), false);
        }
        if (k == 5) {
            hole(pc, m, 40, e * (p - 10), 10);
            slot(pc, m, 40, e * (p - 35), false);
        }
    }
}

void ConsoleBeam::pattern_b()
{
    // Returning here also skips the hover cross at the end of the method.
    if (!(variant < 2 && key == frame_parts::kProfilePrefix && (h == 30 || h == 80 || h == 100 || h == 160)))
        return;
    white_brush(pc);
    if (holes == 1) {
        const double r1 = 15;
        // The last value serves h = 160. h = 30 gets it too but does not use it, since that height
        // has the r1 row alone.
        const double r2 = h == 80 ? 65 : (h == 100 ? 85 : 145);
        const double rc = h == 80 ? 40 : 50;
        double p0 = 10;
        int form = style;
        double dir = style == 2 ? -1 : 1;
        // Behind a 12 mm head plate the first hole moves from 10 to 22, and the row follows t to
        // the side on which the beam was drawn.
        if (style == 10 || style == 12 || style == 20 || style == 30) {
            p0 = 22;
            form = 0;
            dir = t;
        }
        if (form == 0 || form == 1 || form == 2) {
            const MmMap m = map();
            const bool along_u = form == 0;
            // p counts along the beam and r across it. Along u the row offset is negated because
            // the body lies between v = 0 and v = -h.
            auto pos = [&](double p, double r) {
                return along_u ? std::pair{dir * p, -r} : std::pair{r, dir * p};
            };
            auto hole_at = [&](double p, double r) { auto [u, v] = pos(p, r); hole(pc, m, u, v, 10); };
            auto slot_at = [&](double p, double r) { auto [u, v] = pos(p, r); slot(pc, m, u, v, along_u); };
            const std::vector<double> rows = h == 160 ? std::vector<double>{rc, 100} : std::vector<double>{rc};
            int k = 0;
            // Same cycle as in pattern_a(); with p0 = 10 the middle rows get holes at 50 and 100
            // and slots at 25 and 75.
            for (double p = p0; l - 15 > p; p += 20, ++k) {
                if (k > 5)
                    k = 1;
                if (h > 30)
                    hole_at(p, r2);
                hole_at(p + 10, r1);
                if (k == 2 && h > 30) {
                    for (double row : rows) {
                        hole_at(p, row);
                        slot_at(p - 25, row);
                    }
                }
                if (k == 5 && h > 30) {
                    for (double row : rows) {
                        hole_at(p - 10, row);
                        slot_at(p - 35, row);
                    }
                }
            }
        }
    }
    if (pc.env.draw_target == dtHover)
        hover_cross(pc, trunc_px(x), trunc_px(y));
}

void ConsoleBeam::pattern_c()
{
    if (key != QLatin1String("STF"))
        return;
    double X = x;
    double len = l;
    // Starts the pattern 12 mm further along and shortens it by the same amount, so it still ends
    // where the beam does.
    if (style == 3) {
        X = trunc_px(x + 12 * S / 100);
        len -= 12;
    }
    const MmMap m{X, y, S / 100};
    if (variant == 0 && h >= 100) {
        white_brush(pc);
        if (holes == 1 && (h == 120 || h == 100)) {
            // The two rows lie equally far from the edges: 35 mm for h = 120 and 30 mm for h =
            // 100.
            const double v1 = h == 120 ? -35 : -30;
            const double v2 = h == 120 ? -85 : -70;
            for (double p = 25; p < len; p += 50) {
                hole(pc, m, p, v1, 14);
                hole(pc, m, p, v2, 14);
            }
        }
        if (h == 100 || h == 120) {
            line(pc, m.at(0, -(h - 5)), m.at(len, -(h - 5)));
            line(pc, m.at(0, -5), m.at(len, -5));
        }
        return;
    }
    // These heights get here only with a variant other than 0. The dashed pair lies 5 mm either
    // side of mid-height, at -55 and -45 for h = 100.
    if (h == 100 || h == 120) {
        pc.canvas.Pen().setStyle(psDash);
        line(pc, m.at(0, -(h / 2 + 5)), m.at(len, -(h / 2 + 5)));
        line(pc, m.at(0, -(h / 2 - 5)), m.at(len, -(h / 2 - 5)));
        pc.canvas.Pen().setStyle(psSolid);
    }
}

}  // namespace

void draw_console_beam(PartContext& pc, int x, int y, double scale, double height, double length, int style,
                       int variant, int holes, const QString& system_key)
{
    const PartContext::Drawing drawing(pc);
    pc.preamble(psNormal);
    // The length arrives in metres and is kept in mm; the height is already in mm.
    ConsoleBeam b{pc, double(x), double(y), scale, height, length * 1000, style, variant, holes, system_key};
    // For styles 20 and 30, variants 0 and 1 lay the beam along u, with 1 mirrored through t;
    // other variants leave it vertical.
    b.horizontal_head = (style == 20 || style == 30) && (variant == 0 || variant == 1);
    b.t = ((style == 20 || style == 30) && variant == 1) ? -1 : 1;
    b.outline();
    b.pattern_a();
    b.pattern_b();
    b.pattern_c();
}

// length is both the sideways and the vertical run, so the strut stands at 45 degrees. With L =
// 300 one long edge goes from (-12, 25) to (-275, 288), 263 mm each way.
void draw_strut(PartContext& pc, int x, int y, double length, double scale, int orientation)
{
    const PartContext::Drawing drawing(pc);
    const double L = length;
    double b = 24, c = 25;
    if (L > 390) {
        b = 40;
        c = 30;
    }
    const double sx = (orientation == 1 || orientation == 3) ? -1 : 1;
    const double sy = (orientation == 2 || orientation == 3) ? -1 : 1;
    pc.preamble(psNormal);
    const MmMap m{double(x), double(y), scale / 100, sx, sy};
    poly(pc, {m.at(0, 0), m.at(b / 2, 0), m.at(b / 2, 5), m.at(-(b / 2 - 5), 5), m.at(-b / 2, c),
              m.at(-(L - c), L - b / 2), m.at(-(L - 5), L - b / 2 + 5), m.at(-(L - 5), L + b / 2),
              m.at(-L, L + b / 2), m.at(-L, L - b / 2), m.at(-b / 2, 0)});
    // Marks the far end, not the anchor; the arms are 10 pixels at any scale.
    if (pc.env.draw_target == dtHover) {
        const double cx = x - L * sx * scale / 100;
        const double cy = y + L * sy * scale / 100;
        pc.canvas.Brush().setStyle(bsClear);
        pc.canvas.Pen().setColor(clRed);
        pc.canvas.Pen().setWidth(2);
        line(pc, cx - 10, cy, cx + 10, cy);
        line(pc, cx, cy - 10, cx, cy + 10);
    }
}

// The last digit of the code picks the mirroring (1 and 3 in x, 2 and 3 in y), the tens digit the
// shape of the far end. length is the run along both axes.
void draw_support_console(PartContext& pc, int x, int y, double length, double scale, int code, int marker)
{
    const PartContext::Drawing drawing(pc);
    const double L = length;
    const double sx = (code == 11 || code == 13 || code == 21 || code == 23) ? -1 : 1;
    const double sy = (code == 12 || code == 13 || code == 22 || code == 23) ? -1 : 1;
    const int pf = pc.preamble(psNormal);
    const double K = scale / 100;
    const MmMap foot{double(x), double(y), K, sx, sy};
    const MmMap far{x - L * sx * K, y + L * sy * K, K, sx, sy};
    auto outline = [&](const MmMap& m, std::initializer_list<std::pair<double, double>> pts) {
        std::vector<TPoint> v;
        for (const auto& [u, w] : pts)
            v.push_back(m.at(u, w));
        pc.canvas.Polygon(v);
    };
    // The named list keeps its points alive to the end of the function, so it can be passed to
    // outline() twice.
    const auto foot_pts = {std::pair<double, double>{0, 0}, {28, 0}, {28, 6}, {-34, 6}, {-37, 15},
                           {-7, 45}, {-11, 50}, {-46, 15}, {-40, 0}};
    outline(foot, foot_pts);
    if (code >= 20 && code <= 23)
        outline(far, {{0, 0}, {0, 28}, {6, 28}, {6, -34}, {15, -37}, {45, -7}, {50, -11}, {15, -46}, {0, -40}});
    else if (code >= 10 && code <= 13)
        outline(far, {{0, 0}, {-28, 0}, {-28, -6}, {34, -6}, {40, -12}, {7, -45}, {11, -50}, {50, -12}, {40, 0}});
    else
        outline(foot, foot_pts);
    // The brace joins both end pieces at 45 degrees and is drawn after them, so it lies on top.
    poly(pc, {foot.at(-16, 45), far.at(45, -16), far.at(20, -41), foot.at(-41, 20)});
    if (L > 0 && pc.env.draw_target != dtPreview) {
        pc.canvas.Font().setSize(12 * pf);
        pc.canvas.Brush().setStyle(bsClear);
        // The text gives the diagonal, not the run: L = 300 is shown as 424 mm.
        if (pc.env.general_labels)
            pc.canvas.TextOut(trunc_px(x - L / 2 * sx * K), trunc_px(y + L / 2 * sy * K),
                              QStringLiteral("L=") + FormatFloat(QStringLiteral("0"), std::sqrt(2.0) * L)
                                  + QStringLiteral(" mm"));
        pc.canvas.Brush().setStyle(bsSolid);
        pc.canvas.Font().setSize(8 * pf);
        pc.canvas.Pen().setWidth(pf);
    }
    if (marker == 1) {
        pc.canvas.Pen().setWidth(pf);
        pc.canvas.Pen().setColor(clRed);
        line(pc, TPoint{x, trunc_px(y - 50 * K)}, TPoint{x, trunc_px(y + 50 * K)});
    }
}

// Half the width in mm, M10 giving 5. The designation must match an entry exactly, including
// blanks and the inch sign; otherwise 30 is returned.
double threaded_rod_half_width(const QString& designation)
{
    static const std::pair<const char*, double> table[] = {
        {"GW M8", 4}, {"GW M10", 5}, {"GW M12", 6}, {"GW M16", 8}, {"G 1/2\"", 6}, {"G 3/4\"", 9}, {"G 1\"", 12.5},
    };
    for (const auto& [name, r] : table)
        if (designation == QLatin1String(name))
            return r;
    return 30;
}

void draw_threaded_rod(PartContext& pc, const QString& designation, int x, int y, double length, double scale,
                       int orientation)
{
    const PartContext::Drawing drawing(pc);
    const double r = threaded_rod_half_width(designation);
    pc.preamble(psNormal);
    const MmMap m{double(x), double(y), scale / 100};
    if (orientation == 0) {
        rect(pc, m.at(-r, 0), m.at(r, -length));
    } else if (orientation == 1) {
        rect(pc, m.at(0, -r), m.at(length, r));
        // End plate 10 mm thick, reaching 20 mm past the rod on both sides; an M10 rod gets one
        // from -25 to 25.
        rect(pc, m.at(-10, -(r + 20)), m.at(0, r + 20));
    }
}
