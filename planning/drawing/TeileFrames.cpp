// Frame-system profiles and their connectors.
#include "FrameParts.h"
#include "Teile.h"

namespace {

// Tells frame_setup() who is calling; only Profile changes what it does.
enum class FrameRoutine { Profile, EndAdapter, WallConnector };

// The set-up the three frame routines share; returns the pixels per mm.
double frame_setup(PartContext& pc, FrameRoutine routine, double scale, int code)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    const int target = pc.env.draw_target;
    // From here on later settings override earlier ones, so the order of the following tests
    // decides which pen, brush and scale remain.
    pc.select(pc.is_marked() ? psMarkedOutline : psBlueOutline);
    double k = scale;
    if (target == dtPortalForm) {
        pc.select(psNormal);
        k = 0.5;
    }
    // In the editor the scale is pixels per 100 mm; otherwise it is already pixels per mm, apart
    // from the fixed 0.5 of the portal form.
    if (target == dtEditor)
        k = scale / 100;
    if (routine == FrameRoutine::Profile && (target == dtFrameReport || target == dtFrameDiagram1))
        pc.select(psNormal);
    // Compares by position, so it depends on the order of the draw target constants.
    if (target >= dtFrameReport)
        pc.canvas.Pen().setColor(pc.env.frame_pen_color);
    if (routine == FrameRoutine::Profile && code == 0 && pc.env.faded_levels) {
        pc.canvas.Pen().setColor(clWhite);
        pc.canvas.Brush().setColor(clSilver);
    }
    // Comes last because an active portal editor overrides the pen, the brush colour and even the
    // fixed scale chosen above.
    if (pc.env.portal_editor_active) {
        pc.attach(devPortalEditor);
        pc.canvas.Brush().setStyle(bsClear);
        pc.canvas.Pen().setColor(clBlack);
        pc.canvas.Brush().setColor(clBtnFace);
        k = scale;
    }
    return k;
}

// Maps mm along the profile (u) and across it (v) to pixels. Code 0 runs along x from the anchor,
// 10 and 11 run down, the remaining codes up; the upright ones measure v from the centre line c,
// which is already in pixels. With y = 100 and k = 0.5, u = 40 lands at y = 120 for code 10 and at
// 80 for code 12.
struct FrameMap {
    int code;
    double x, y, c, k;
    TPoint at(double u, double v) const
    {
        if (code == 0)
            return {trunc_px(x + u * k), trunc_px(y + v * k)};
        if (code == 10 || code == 11)
            return {trunc_px(c + v * k), trunc_px(y + u * k)};
        return {trunc_px(c + v * k), trunc_px(y - u * k)};
    }
};

// The arguments are two ranges, a to b along the profile and c to d across it, not two corner
// points.
void frame_hole(PartContext& pc, const FrameMap& m, double a, double b, double c, double d)
{
    ellipse(pc, m.at(a, c), m.at(b, d));
}

// p is the start of the slot along the profile and q its centre line; the slot is 24 mm long and
// 10 mm wide with cut corners.
void frame_slot(PartContext& pc, const FrameMap& m, double p, double q)
{
    pc.canvas.Polygon(std::vector<TPoint>{m.at(p + 4, q - 5), m.at(p, q - 2), m.at(p, q + 2), m.at(p + 4, q + 5),
                                          m.at(p + 20, q + 5), m.at(p + 24, q + 2), m.at(p + 24, q - 2),
                                          m.at(p + 20, q - 5)});
}

void white_solid(PartContext& pc)
{
    pc.canvas.Brush().setColor(clWhite);
    pc.canvas.Brush().setStyle(bsSolid);
}

}  // namespace

// Chooses the profile height from the key, lets FrameMap turn the pattern, and draws the body
// before the holes so that these stay visible. The length is in mm.
void draw_frame_profile(PartContext& pc, const QString& key, int x, int y, int /*reserved*/, double scale,
                        int length, int code)
{
    const PartContext::Drawing drawing(pc);
    const double k = frame_setup(pc, FrameRoutine::Profile, scale, code);
    const bool p8030 = key == frame_parts::kProfile8030;
    const bool p160 = key == frame_parts::kProfile100160;
    // A key that matches none of the tests below is drawn as an 80 mm profile.
    int h = 80;
    if (p8030)
        h = 30;
    else if (key == frame_parts::kProfile100)
        h = 100;
    else if (p160)
        h = pc.env.draw_target == dtPortalForm ? 140 : 160;
    const int h2 = h / 2;
    const double L = length;
    // An unknown code draws nothing, though frame_setup() has already changed the pen and brush by
    // then.
    if (code != 0 && (code < 10 || code > 13))
        return;
    // Codes 10 and 12 put the profile to the left of x, 11 and 13 to the right, so that x marks
    // one of its edges.
    const double c = (code == 10 || code == 12) ? trunc_px(x - h2 * k) : trunc_px(x + h2 * k);
    const FrameMap m{code, double(x), double(y), c, k};
    auto lines = [&](std::initializer_list<double> vs) {
        for (double v : vs)
            line(pc, m.at(0, v), m.at(L, v));
    };
    if (code == 0) {
        // For code 0 the anchor y is the centre line, with half the height on either side.
        poly(pc, {m.at(0, 0), m.at(0, h2), m.at(L, h2), m.at(L, -h2), m.at(0, -h2)});
        if (p8030) {
            // With h2 = 15 the lines fall at 9 and -9, and the single row of holes runs between
            // them.
            lines({double(h2 - 6), double(h2 - 24)});
            for (int i = 1; 20 * i < L; ++i)
                frame_hole(pc, m, 20 * i - 6, 20 * i + 4, -5, 5);
            pc.canvas.Brush().setColor(clBtnFace);
            return;
        }
        lines({double(h2 - 6), double(h2 - 22), double(-(h2 - 6)), double(-(h2 - 22))});
        white_solid(pc);
        // Two edge rows with a 20 mm pitch, staggered by 10 mm: one has holes at 0 to 10, the
        // other at 10 to 20.
        for (int i = 0; 20 * i < L; ++i) {
            frame_hole(pc, m, 20 * i, 20 * i + 10, h2 - 18, h2 - 8);
            frame_hole(pc, m, 20 * i + 10, 20 * i + 20, -(h2 - 10), -(h2 - 20));
        }
        // The 160 mm profile has two middle rows; they move closer together in the portal form,
        // where it is drawn only 140 mm high.
        const double row = pc.env.draw_target == dtPortalForm ? 25 : 30;
        // Holes and slots alternate on a 50 mm pitch, and a slot is dropped when it would not end
        // before L. L = 125 gives slots at 13 to 37 and 63 to 87 and holes at 44 to 54 and 94 to
        // 104.
        for (int j = 0; 50 * j < L; ++j) {
            const std::vector<double> rows = p160 ? std::vector<double>{-row, row} : std::vector<double>{0};
            if (j >= 1)
                for (double v : rows)
                    frame_hole(pc, m, 50 * j - 6, 50 * j + 4, v - 5, v + 5);
            if (50 * j + 37 < L)
                for (double v : rows)
                    frame_slot(pc, m, 50 * j + 13, v);
        }
        pc.canvas.Brush().setColor(clBtnFace);
        return;
    }
    const bool down = code == 10 || code == 11;
    // Negative for codes 12 and 13, whose body grows upwards from y.
    const double ext = down ? L * k : -L * k;
    poly(pc, {{trunc_px(c), y}, {trunc_px(c - h2 * k), y}, {trunc_px(c - h2 * k), trunc_px(y + ext)},
              {trunc_px(c + h2 * k), trunc_px(y + ext)}, {trunc_px(c + h2 * k), y}});
    lines({double(h2 - 6), double(h2 - 22), double(-(h2 - 6)), double(-(h2 - 22))});
    white_solid(pc);
    if (down) {
        for (int i = 0; 20 * i < L; ++i) {
            frame_hole(pc, m, 20 * i, 20 * i + 10, h2 - 18, h2 - 8);
            frame_hole(pc, m, 20 * i + 10, 20 * i + 20, -(h2 - 8), -(h2 - 18));
        }
        if (!p160)
            for (int j = 0; 50 * j < L; ++j) {
                if (j >= 1)
                    frame_hole(pc, m, 50 * j - 6, 50 * j + 4, -5, 5);
                if (50 * j + 37 < L)
                    frame_slot(pc, m, 50 * j + 13, 0);
            }
    } else {
        // Counting up from the lower end, the stagger is exchanged: the row at h2 - 18 starts at
        // 10 and the opposite one at 0.
        for (int i = 1; 20 * i < L; ++i) {
            frame_hole(pc, m, 20 * i - 10, 20 * i, h2 - 18, h2 - 8);
            frame_hole(pc, m, 20 * i - 20, 20 * i - 10, -(h2 - 8), -(h2 - 18));
        }
        if (!p160)
            for (int j = 1; 50 * j < L; ++j) {
                // Mirror image of the downward pattern: the hole at 50 * j - 6 to 50 * j + 4
                // becomes 50 * j - 4 to 50 * j + 6, and the slot lies before the hole instead of
                // after it.
                frame_hole(pc, m, 50 * j - 4, 50 * j + 6, -5, 5);
                if (50 * j + 37 < L)
                    frame_slot(pc, m, 50 * j - 37, 0);
            }
    }
}

namespace {

// Sizes in mm. Seen with code 0 or 1, the plate of thickness t reaches from -P to C, the bolts sit
// at -D and -E, so a negative E puts the second one below the axis, and b1 and b2 place the nut
// symbols along u. Codes 10 and 11 use just P, C and t.
struct EndAdapterParams {
    double P, C, D, E, b1, b2, t;
};

// Linear search for an exact key; the entries point at the shared key strings instead of copying
// them.
EndAdapterParams end_adapter_params(const QString& key)
{
    namespace fp = frame_parts;
    const std::pair<const QString*, EndAdapterParams> table[] = {
        {&fp::kConnector80, {95, 95, 70, -70, 40, 105, 8}},       {&fp::kConnector80E, {125, 65, 100, 60, 0, 0, 8}},
        {&fp::kConnector8030, {75, 20, 50, 0, 0, 0, 8}},          {&fp::kConnector10080, {105, 105, 80, -80, 0, 0, 8}},
        {&fp::kConnector10080E, {135, 75, 110, 80, 0, 0, 8}},     {&fp::kConnector100, {105, 105, 80, -80, 70, 160, 8}},
        {&fp::kConnector100E, {135, 50, 110, 80, 0, 0, 8}},       {&fp::kPlateConnector100, {160, 140, 70, 70, 0, 0, 8}},
    };
    for (const auto& [name, p] : table)
        if (key == *name)
            return p;
    return {80, 80, 70, 60, 0, 0, 80};
}

}  // namespace

// Codes 0 and 1 draw one plate with bolts, 10 and 11 a pair of angles above and below y. The odd
// codes are mirrored in x, and other codes draw nothing after the set-up.
void draw_frame_end_adapter(PartContext& pc, const QString& key, int x, int y, int /*reserved*/, double scale,
                            int /*length*/, int code)
{
    const PartContext::Drawing drawing(pc);
    const double k = frame_setup(pc, FrameRoutine::EndAdapter, scale, code);
    const EndAdapterParams p = end_adapter_params(key);
    double sigma = 0;
    if (code == 0 || code == 10)
        sigma = 1;
    else if (code == 1 || code == 11)
        sigma = -1;
    else
        return;
    auto at = [&](double u, double v) { return TPoint{trunc_px(x + sigma * u * k), trunc_px(y + v * k)}; };
    auto box = [&](double a, double b, double c, double d) { rect(pc, at(a, c), at(b, d)); };
    if (code == 0 || code == 1) {
        box(0, p.t, -p.P, p.C);
        box(8, 8 + p.t, -p.D - 10, -p.D + 10);
        // This connector has a single bolt, so the second box is left out.
        if (key != frame_parts::kConnector8030)
            box(8, 8 + p.t, -p.E - 10, -p.E + 10);
        for (double b : {p.b1, p.b2}) {
            ellipse(pc, at(b - 12, -12), at(b + 12, 12));
            poly(pc, {at(b - 9, 5), at(b, 10), at(b + 9, 5), at(b + 9, -5), at(b, -10), at(b - 9, -5)});
            ellipse(pc, at(b - 4, -4), at(b + 4, 4));
        }
        return;
    }
    // P is cut to a whole number and halved without remainder, so 95 gives 47.
    const double H = int(p.P) / 2;
    const double C = p.C, t = p.t;
    // The second pass mirrors the angle about y. With P = 95, C = 95 and t = 8 the upright leg
    // spans 55 to 142 mm from the axis and the flange 47 to 55.
    for (double m : {1.0, -1.0}) {
        box(0, t, -m * (H + C), -m * (t + H));
        box(t, C, -m * (t + H), -m * H);
        poly(pc, {at(t, -m * (t + H + 10)), at(t, -m * (H + C - 5)), at(t + 10, -m * (H + C - 5)),
                  at(C - 5, -m * (t + H + 10)), at(C - 5, -m * (t + H)), at(t + 10, -m * (t + H))});
        box(t + 25, t + 45, -m * (t + H + 8), -m * (t + H));
        box(t + 95, t + 115, -m * (t + H + 8), -m * (t + H));
        box(t, t + 8, -m * (H + t + 25), -m * (H + t + 45));
        box(t, t + 8, -m * (H + t + 95), -m * (H + t + 115));
    }
}

void draw_frame_wall_connector(PartContext& pc, const QString& key, int x, int y, int /*reserved*/, double scale,
                               int /*length*/, int code)
{
    const PartContext::Drawing drawing(pc);
    const double k = frame_setup(pc, FrameRoutine::WallConnector, scale, code);
    // These values remain when the key names no known wall plate.
    double w = 80, Pl = 80, D = 80, t = 8, f = 0, g = 0;
    if (key == frame_parts::kWallPlate80) {
        w = 80, Pl = 200, D = 140, t = 12, f = 45, g = 135;
    } else if (key == frame_parts::kWallPlate100) {
        w = 100, Pl = 220, D = 160, t = 12, f = 70, g = 160;
    } else if (key == frame_parts::kWallPlate100160) {
        w = 160, Pl = 280, D = 220, t = 12, f = 0, g = 0;
    }
    if (code < 0 || code > 3)
        return;
    // Codes 0 and 2 mirror in x, 2 and 3 in y, which covers the four corners.
    const double sigma = (code == 0 || code == 2) ? -1 : 1;
    const double tau = code <= 1 ? 1 : -1;
    // The nudge is in pixels and is added after scaling, so it keeps its size at any scale and
    // follows the mirroring.
    auto at = [&](double u, double v, double nudge = 0) {
        return TPoint{trunc_px(x + sigma * u * k + sigma * nudge), trunc_px(y + tau * v * k)};
    };
    auto box = [&](double a, double b, double c, double d) { rect(pc, at(a, c), at(b, d)); };
    // u = 0 and u = w are the two faces of the post, and the plate is centred between them: w = 80
    // and Pl = 200 give -60 to 140.
    const double W = int(w) / 2, Q = int(Pl) / 2, R = int(D) / 2;
    box(W - Q, W + Q, 0, t);
    for (double u : {W + R, W - R}) {
        box(u - 10, u + 10, t, t + 8);
        box(u - 5, u + 5, t + 8, t + 13);
    }
    auto piece = [&](double u0, double u1, double depth, double nudge) {
        poly(pc, {at(u0, depth - 10, nudge), at(u1, depth - 10, nudge), at(u1, depth + 10, nudge),
                  at(u0, depth + 10, nudge)});
    };
    // Half a pixel away from the post, so the pieces never overlap it.
    piece(-8, 0, f, -0.5);
    piece(-8, 0, g, -0.5);
    piece(w, w + 8, f, 0.5);
    piece(w, w + 8, g, 0.5);
}

// Draws the left angle pair at x and its mirror image at xr.
void draw_frame_beam_angle_pair(PartContext& pc, const QString& key, int x, int xr, int y, double scale)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    const int found = pc.env.draw_target;
    // Forces the editor target so that frame_setup() reads the scale as pixels per 100 mm. The
    // former target has to be put back afterwards, or later drawing would use the wrong one.
    pc.set_draw_target(dtEditor);
    draw_frame_end_adapter(pc, key, x, y, 0, scale, 125, 10);
    draw_frame_end_adapter(pc, key, xr, y, 0, scale, 125, 11);
    pc.set_draw_target(found);
}
