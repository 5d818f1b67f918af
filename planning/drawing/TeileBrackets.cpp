// Angle brackets, wall brackets and the frame connectors on vertical members.
#include "Teile.h"

#include <array>

namespace {

// Paints angle brackets, wall brackets and frame connectors onto the canvas of a PartContext.
// Outlines are written in millimetres from a local origin and become pixels through scale / 100
// plus mirroring signs, so one set of numbers serves several orientations. For angle brackets,
// signs_for picks the signs and a BracketPen carries them into draw_bracket_size; for wall
// brackets, wall_holder_size supplies the dimensions unless the element kind overrides them.
// Shapes are painted back to front with the brush colour current at that moment, so the order of
// the calls decides what stays visible.
struct Signs {
    int sx = 1;
    int sy = 1;
};

// Looks up the mirroring signs for an orientation from 0 to 3. Any other orientation returns false
// and leaves s as it was. The column is not checked, so callers must pass 0, 1 or 2. Example:
// orientation 2 gives (1, -1) in column 0 but (-1, -1) in column 2.
bool signs_for(int orientation, int column, Signs& s)
{
    static const int table[3][4][2] = {
        {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}},   // default
        {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}},   // ceiling construction
        {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}},   // floor construction
    };
    if (orientation < 0 || orientation > 3)
        return false;
    s.sx = table[column][orientation][0];
    s.sy = table[column][orientation][1];
    return true;
}

// Shapes of one angle-bracket size in bracket coordinates (u along the arm,
// v along the wall leg).
struct BracketPen {
    // Held by reference, so a pen must not outlive the context it draws on.
    PartContext& pc;
    MmMap map;
    // Takes two opposite corners in bracket coordinates. Both go through map, so a mirrored
    // bracket needs no separate numbers.
    void r(double u1, double v1, double u2, double v2) const { rect(pc, map.at(u1, v1), map.at(u2, v2)); }
    void e(double u1, double v1, double u2, double v2) const { ellipse(pc, map.at(u1, v1), map.at(u2, v2)); }
    void p(std::initializer_list<std::pair<double, double>> pts) const
    {
        std::vector<TPoint> v;
        for (const auto& [u, w] : pts)
            v.push_back(map.at(u, w));
        pc.canvas.Polygon(v);
    }
    // Changes the pen as well as the brush, and both stay set for the shapes that follow until
    // another call replaces them.
    void grey() const { pc.canvas.Brush().setColor(clGray); pc.canvas.Pen().setColor(clBlack); }
    void white() const { pc.canvas.Brush().setColor(clWhite); }
};

// Draws the shapes of one size and returns true, or returns false without drawing for an unknown
// key. Within a size the legs and webs come first, then the grey struts where there are any, then
// the white holes, because a later fill would cover them.
bool draw_bracket_size(const BracketPen& b, const QString& key)
{
    if (key == QLatin1String("100")) {
        b.r(0, 2.5, 2.5, 100);
        b.r(2.5, 0, 100, 2.5);
        b.p({{2.5, 2.5}, {99, 2.5}, {2.5, 99}});
        // Ribs on the wall leg, 5 wide, for example from v = 25 to 30. The next loop swaps u and v
        // to put the same ribs on the arm.
        for (double d : {25.0, 55.0, 85.0})
            b.r(2.5, d, 4, d + 5);
        for (double d : {25.0, 55.0, 85.0})
            b.r(d, 2.5, d + 5, 4);
        b.grey();
        b.p({{12, 51}, {51, 12}, {54, 12}, {54, 15}, {15, 54}, {12, 54}});
        b.white();
        b.e(18, 18, 28, 28);
        b.e(38, 38, 48, 48);
    } else if (key == QLatin1String("150")) {
        b.r(0, 3, 3, 150);
        b.r(3, 0, 150, 3);
        b.p({{3, 3}, {3, 150}, {150, 3}});
        b.r(3, 31, 10, 41);
        b.r(3, 95, 10, 105);
        b.r(31, 3, 41, 10);
        b.r(95, 3, 105, 10);
        b.grey();
        // A diagonal strut between the two legs. For d = 46 it runs from (10, 46) to (46, 10),
        // with its ends squared off at 51.
        for (double d : {46.0, 120.0})
            b.p({{10, d}, {d, 10}, {d + 5, 10}, {d + 5, 15}, {15, d + 5}, {10, d + 5}});
        b.white();
        b.e(12, 12, 23, 23);
    } else if (key == QLatin1String("200")) {
        b.r(0, 4, 4, 210);
        b.r(4, 0, 210, 4);
        b.p({{4, 4}, {4, 210}, {210, 4}});
        for (double d : {50.0, 100.0, 150.0}) {
            b.r(4, d, 10, d + 10);
            b.r(d, 4, d + 10, 10);
        }
        b.grey();
        // Here d is the reach along the legs and e the distance kept from them, so the middle
        // strut (100, 33) stands further off than the outer two at 12.
        for (auto [d, e] : {std::pair{80.0, 12.0}, {100.0, 33.0}, {165.0, 12.0}})
            b.p({{e, d}, {d, e}, {d + 5, e}, {d + 5, e + 5}, {e + 5, d + 5}, {e, d + 5}});
    } else if (key == QLatin1String("300200")) {
        // The arm and the wall leg meet in a mitre from (0, 0) to (25, 25), and the third polygon
        // is the brace between them. Size 200300 below has the same polygons with u and v swapped,
        // so a change to one usually belongs in both.
        b.p({{0, 0}, {315, 0}, {315, 25}, {25, 25}});
        b.p({{0, 0}, {25, 25}, {25, 240}, {0, 240}});
        b.p({{25, 187}, {25, 162.3}, {221, 25}, {255, 25}});
        b.white();
        b.e(10, 205, 20, 215);
        b.e(205, 10, 215, 20);
    } else if (key == QLatin1String("200300")) {
        b.p({{0, 0}, {240, 0}, {240, 25}, {25, 25}});
        b.p({{0, 0}, {25, 25}, {25, 315}, {0, 315}});
        b.p({{25, 255}, {25, 221}, {162.3, 25}, {187, 25}});
        b.white();
        b.e(10, 205, 20, 215);
        b.e(205, 10, 215, 20);
    } else if (key == QLatin1String("550")) {
        b.p({{0, 0}, {550, 0}, {550, 25}, {25, 25}});
        b.p({{0, 0}, {25, 25}, {25, 350}, {0, 350}});
        b.p({{25, 298}, {25, 267}, {395, 25}, {438, 25}});
        b.white();
        b.e(360, 10, 370, 20);
    } else if (key == QLatin1String("725")) {
        // Two separate wall plates, 8 thick, with a gap from 120 to 280. The arm and leg therefore
        // start at u = 8 rather than at the wall.
        b.r(0, 0, 8, 120);
        b.r(0, 280, 8, 400);
        b.p({{8, 0}, {725, 0}, {725, 42}, {50, 42}});
        b.p({{8, 0}, {50, 42}, {50, 400}, {8, 400}});
        b.p({{50, 400}, {50, 350}, {460, 42}, {528, 42}});
        b.white();
        b.e(395, 15, 406, 26);
    } else if (key == QLatin1String("880")) {
        b.r(0, 0, 10, 160);
        b.r(0, 390, 10, 550);
        b.p({{10, 0}, {880, 0}, {880, 42}, {52, 42}});
        b.p({{10, 0}, {52, 42}, {52, 550}, {10, 550}});
        // The long outer brace, followed by a shorter one inside it that starts at v = 254 to 204.
        b.p({{52, 550}, {52, 500}, {605, 42}, {670, 42}});
        b.p({{52, 254}, {52, 204}, {245, 42}, {310, 42}});
        b.white();
        b.e(545, 15, 556, 26);
    } else {
        return false;
    }
    return true;
}

bool is_bracket_key(const QString& key)
{
    // Must list the same keys as the branches of draw_bracket_size. A size missing here is never
    // drawn, and one missing there is skipped silently because the caller ignores the returned
    // value.
    static const QStringList keys{"100", "150", "200", "300200", "200300", "550", "725", "880"};
    return keys.contains(key);
}

}  // namespace

void draw_angle_bracket(PartContext& pc, const QString& size_key, int x, int y, double scale, int orientation,
                        int pair_count, int style)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    const int target = pc.env.draw_target;
    const int p = pc.env.pf();
    const int konstruk = pc.env.construction_kind;
    Signs s;
    // Runs pair_count + 1 times, so 0 draws one bracket, 1 draws two and a negative count draws
    // none.
    while (pair_count >= 0) {
        // Only the pass with pair_count 1 moves y afterwards. With a member height of 80 and a
        // scale of 50, the next bracket sits 40 pixels higher.
        const double d = pair_count == 1 ? pc.env.member_height : 0;
        // The signs are fetched again on each pass because the orientation may have changed at the
        // end of the previous one.
        signs_for(orientation, 0, s);
        if (target != dtPreview && (konstruk == 1 || konstruk == 2))
            signs_for(orientation, konstruk, s);
        pc.select(style);
        // Hovering goes back to the default column. Together with the test above, the ceiling and
        // floor columns apply to targets other than preview and hover.
        if (konstruk >= 1 && target == dtHover)
            signs_for(orientation, 0, s);
        if (is_bracket_key(size_key)) {
            pc.canvas.Pen().setWidth(p);
            draw_bracket_size(BracketPen{pc, MmMap{double(x), double(y), scale / 100, double(s.sx), double(s.sy)}},
                              size_key);
        }
        if (pc.env.help_point && target == dtEditor)
            help_point_square(pc, x, y);
        // The second bracket of a pair is the first one flipped vertically: 0 becomes 2 and 1
        // becomes 3. Orientations 2 and 3 stay as they are.
        if (pair_count == 1) {
            if (orientation == 0)
                orientation = 2;
            else if (orientation == 1)
                orientation = 3;
        }
        --pair_count;
        y = trunc_px(y - d * scale / 100);
        if (target == dtHover)
            hover_cross(pc, x, y);
    }
    pc.canvas.Brush().setStyle(bsClear);
}

// Finds the dimensions by exact component name; the name followed by " D" selects the twin
// version. An unknown name yields a default-constructed size.
WallHolderSize wall_holder_size(const QString& component)
{
    using namespace part_keys;
    struct Row {
        const QString& name;
        WallHolderSize single;
        WallHolderSize twin;
    };
    // The twin sizes are spelled out because they are not always double: 60 becomes 120, but 70
    // becomes 150.
    const Row rows[] = {
        {holder_41_21, {47.5, 0, 95, 20}, {47.5, 0, 95, 40}},
        {holder_41_41, {47.5, 0, 95, 40}, {47.5, 0, 95, 80}},
        {holder_41_52, {55, 0, 100, 50}, {55, 0, 100, 100}},
        {holder_41_62, {30, 90, 135, 60}, {30, 90, 135, 120}},
        {holder_41_75_65, {30, 90, 135, 60}, {30, 90, 135, 120}},
        {holder_41_75_75, {30, 90, 135, 70}, {30, 90, 135, 150}},
    };
    for (const Row& r : rows) {
        if (component == r.name)
            return r.single;
        if (component == r.name + QStringLiteral(" D"))
            return r.twin;
    }
    return {};
}

// Construction kind 0 is drawn against a wall, with the arm running sideways; other kinds are
// drawn on a ceiling or floor, with the arm running vertically. Each outline therefore exists
// twice, with the coordinates swapped.
void draw_wall_bracket(PartContext& pc, int x, int y, double scale, int orientation, int plate_height,
                       int member_flag, const QString& component)
{
    const PartContext::Drawing drawing(pc);
    pc.refresh();
    const int konstruk = pc.env.construction_kind;
    pc.preamble(psNormal);
    const double K = scale / 100;
    const bool wall = konstruk == 0;
    const int m = (orientation == 1 && wall) ? -1 : 1;
    const int o = (orientation == 3 && !wall) ? -1 : 1;
    // Lifts the origin to the ceiling. This has to happen before the maps below are built, since
    // they take the value of y.
    if (orientation == 2 && !wall)
        y = trunc_px(y - pc.env.ceiling_y * scale / 100);
    // Integer half: a plate height of 125 gives 62, so the plate is drawn 124 high.
    const int h = plate_height / 2;
    WallHolderSize hs = wall_holder_size(component);
    bool frame = false;
    if (pc.env.element_kind == QLatin1String("TXWBD")) {
        hs = {0, 0, pc.env.element_xl1, 80};
        frame = true;
    }
    // Wall: (along, down); ceiling and floor: (right, along o).
    const MmMap W{double(x), double(y), K, double(m), 1};
    const MmMap C{double(x), double(y), K, 1, double(o)};
    const MmMap& M = wall ? W : C;
    auto P = [&](double a, double b) { return M.at(a, b); };
    const double f2 = hs.f / 2;
    if (wall)
        poly(pc, {P(0, 0), P(0, -h), P(8, -h), P(8, h), P(0, h)});
    else
        poly(pc, {P(0, 0), P(-h, 0), P(-h, 8), P(h, 8), P(h, 0)});
    // With flag 0 the arm is drawn, and frame is cleared afterwards so that the blue holes at the
    // end are left out. With another flag the arm is missing and a frame element shows those holes
    // on a wall.
    if (member_flag == 0) {
        if (wall)
            poly(pc, {P(8, -f2), P(hs.a, -f2), P(hs.a, f2), P(8, f2)});
        else
            poly(pc, {P(-f2, 8), P(-f2, hs.a), P(f2, hs.a), P(f2, 8)});
        if (wall && frame) {
            if (component == part_keys::wall_plate_t_80) {
                for (double c : {30, 45, 60, 80, 95, 110, 130}) {
                    ellipse(pc, P(c, 28), P(c + 10, 22));
                    ellipse(pc, P(c, -5), P(c + 10, 5));
                    ellipse(pc, P(c, -28), P(c + 10, -22));
                }
            } else if (component != part_keys::connector_a_80) {
                for (double c : {15, 30, 45, 60, 120, 135, 150, 165})
                    ellipse(pc, P(c, -5), P(c + 10, 5));
            }
        }
        frame = false;
    }
    // A cross line at each of the two distances, reaching 5 beyond the arm on both sides: with f =
    // 20 it spans -15 to 15.
    for (double s : {hs.s1, hs.s2}) {
        if (wall)
            poly(pc, {P(s, f2 + 5), P(s, -(f2 + 5))});
        else
            poly(pc, {P(f2 + 5, s), P(-(f2 + 5), s)});
    }
    if (wall && frame) {
        const TColor saved = pc.canvas.Brush().color();
        pc.canvas.Brush().setColor(clBlue);
        const bool t = component == part_keys::wall_plate_t_80;
        const std::array<double, 2> centres = t ? std::array<double, 2>{50, 100} : std::array<double, 2>{35, 125};
        // The values are near edges, not middles: 50 gives an ellipse from 50 to 70.
        for (double c : centres)
            ellipse(pc, P(c, -10), P(c + 20, 10));
        pc.canvas.Brush().setColor(saved);
    }
}

void draw_wall_bracket_rail(PartContext& pc, const QString& size_key, int x, int y, double scale,
                            int orientation, int member_flag)
{
    const PartContext::Drawing drawing(pc);
    struct Size {
        const char* key;
        // Plate thickness, half the plate height, end of the arm, arm edges above and below the
        // axis, and half the length of the clamp line. The 50_40 row has clamp 0 because that size
        // draws its own clamp outline.
        double t, half, arm_end, up, down, clamp;
    };
    static const Size sizes[] = {
        {"40_22", 5, 67.5, 95, 6, 7, 15},  {"40_38", 6, 67.5, 95, 15, 15, 25}, {"40_45", 6, 67.5, 95, 15, 15, 25},
        {"40_62", 6, 85, 95, 25, 25, 30},  {"50_40", 6, 85, 100, 13, 15, 0},   {"75_65", 6, 105, 135, 27, 27, 35},
    };
    pc.preamble(psNormal);
    const Size* sz = nullptr;
    for (const Size& s : sizes)
        if (size_key == QLatin1String(s.key))
            sz = &s;
    // An unknown size draws no bracket.
    if (!sz)
        return;
    const MmMap M{double(x), double(y), scale / 100, orientation == 1 ? -1.0 : 1.0, 1};
    auto P = [&](double a, double b) { return M.at(a, b); };
    poly(pc, {P(0, 0), P(0, -sz->half), P(sz->t, -sz->half), P(sz->t, sz->half), P(0, sz->half)});
    const bool narrow = size_key == QLatin1String("40_22");
    if (member_flag == 0)
        poly(pc, {P(sz->t, -sz->up), P(sz->arm_end, -sz->up), P(sz->arm_end, sz->down),
                  P(narrow ? 6 : sz->t, sz->down)});
    if (size_key == QLatin1String("50_40"))
        poly(pc, {P(55, -25), P(65, -25), P(67, -20), P(70, -20), P(70, -28), P(40, -28), P(40, -20), P(43, -20),
                  P(45, -25)});
    else
        poly(pc, {P(48, sz->clamp), P(48, -sz->clamp)});
}

void draw_frame_adapter(PartContext& pc, int x, int y, double scale, int orientation, int length,
                        int double_rail, const QString& component)
{
    const PartContext::Drawing drawing(pc);
    using namespace part_keys;
    pc.preamble(psNormal);
    const double K = scale / 100;
    int m = 1;
    // On these constructions orientation 0 shifts the origin by 80 mm and orientation 1 mirrors
    // the part. On kind 0 neither happens.
    if (pc.construction_kind >= 1) {
        if (orientation == 0)
            x = trunc_px(x + 80 * K);
        else if (orientation == 1)
            m = -1;
    }
    const bool shoe = component == slide_shoe_80;
    const bool end = component == end_connector_80;
    const bool conn = component == connector_80;
    if (!shoe && !end && !conn)
        return;
    // Integer division cuts the length down to whole hundreds: 250 becomes 200, and anything from
    // 0 to 99 becomes 0.
    const double D = 100 * (length / 100);
    // Captures x, y and m by reference. The later shifts of x and y thus move the origin of
    // everything drawn after them, block() included. Positive values of up go towards the top of
    // the drawing.
    auto P = [&](double along, double up) { return TPoint{trunc_px(x + along * K * m), trunc_px(y - up * K)}; };
    auto block = [&] { poly(pc, {P(0, 0), P(0, 16), P(8, 16), P(8, 0)}); };
    if (shoe) {
        const double r = double_rail == 0 ? 41 : (double_rail == 1 ? 82 : 0);
        poly(pc, {P(10, 0), P(D + 8, 0), P(D + 8, r), P(10, r)});
        if (double_rail == 1)
            line(pc, P(10, 41), P(D + 8, 41));
        y = trunc_px(y + 4 * K);
        poly(pc, {P(0, 0), P(0, 126), P(10, 126), P(10, -64), P(0, -64)});
        poly(pc, {P(10, 0), P(133, 0), P(133, 35), P(10, 35)});
        // Puts the blocks 103 above and, after the next shift of 160, 57 below the plate's origin.
        // Both lie within the plate, which spans 126 to -64.
        y = trunc_px(y - 103 * K);
        x = trunc_px(x + 10 * K * m);
        block();
        y = trunc_px(y + 160 * K);
        block();
        return;
    }
    poly(pc, {P(10, 0), P(D + 8, 0), P(D + 8, 80), P(10, 80)});
    const TColor saved = pc.canvas.Brush().color();
    pc.canvas.Brush().setColor(clWhite);
    // Eight corners approximate a slot 25 long and 10 high that ends 12.5 before c.
    auto long_hole = [&](double c) {
        poly(pc, {P(c - 17.5, 35), P(c - 12.5, 37.5), P(c - 12.5, 42.5), P(c - 17.5, 45), P(c - 32.5, 45),
                  P(c - 37.5, 42.5), P(c - 37.5, 37.5), P(c - 32.5, 35)});
    };
    int k = 0;
    for (double c = 10; c < D - 15; c += 20, ++k) {
        // Going back to 1 instead of 0 makes the pattern repeat after five steps of 20. Step 2
        // falls on c = 50, 150 and so on; step 5 falls on c = 110, 210 and so on, and shifts its
        // holes back by 10, which gives one middle hole every 50 mm.
        if (k > 5)
            k = 1;
        ellipse(pc, P(c - 5, 70), P(c + 5, 60));
        ellipse(pc, P(c + 5, 20), P(c + 15, 10));
        if (k == 2) {
            ellipse(pc, P(c - 5, 45), P(c + 5, 35));
            long_hole(c);
        }
        if (k == 5) {
            ellipse(pc, P(c - 15, 45), P(c - 5, 35));
            long_hole(c - 10);
        }
    }
    pc.canvas.Brush().setColor(saved);
    if (end) {
        poly(pc, {P(0, 0), P(0, 165), P(10, 165), P(10, 0), P(0, 0)});
        // The blocks end up 142 and 82 above the origin, both clear of the 80 high profile.
        y = trunc_px(y - 142 * K);
        x = trunc_px(x + 10 * K * m);
        block();
        y = trunc_px(y + 60 * K);
        block();
    } else {
        poly(pc, {P(0, 0), P(0, 135), P(10, 135), P(10, -55), P(0, -55)});
        y = trunc_px(y - 112 * K);
        x = trunc_px(x + 10 * K * m);
        block();
        y = trunc_px(y + 160 * K);
        block();
    }
}
