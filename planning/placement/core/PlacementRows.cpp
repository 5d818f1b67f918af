/*
 * Turns form texts, catalogue values and the state of the construction into element rows, which
 * are lists of field names with their values, and checks a planned element against those already
 * placed. An orientation starts as a form tag: the next_orientation functions step it, and the
 * code or direction functions translate it into the stored Richtung. The conflict functions
 * compare that stored value, not the tag, so translation comes first. The argument konstruk (k)
 * runs through nearly all of it: 0 is the plain wall case, 1 refers to the ceiling and 2 to the
 * floor. The functions share no changing state, just constant tables.
 */
#include "PlacementRows.h"

#include "NumberRoutines.h"
#include "SysUtils.h"
#include "WallHolders.h"

#include <cmath>

namespace {

QString S(const char* s)
{
    // The literals are read as UTF-8, so field names and designations compare equal to texts
    // decoded the same way.
    return QString::fromUtf8(s);
}

// Cuts towards zero instead of rounding: 1234.9 becomes 1234 and -7.8 becomes -7. Positions stored
// this way match in the exact comparisons of the conflict checks only if the caller cuts its value
// too.
double whole(double v)
{
    return std::trunc(v);
}

}  // namespace

// ---------------------------------------------------------------- angle bracket

const BracketSize* bracket_size_of(const QString& designation)
{
    // Entry i belongs to names[i] below, so both tables must keep the same order and length. They
    // are static because the function hands out a pointer into this one.
    static const BracketSize sizes[] = {
        {1, 110, 110, S("100"), 0.16, 100},     {2, 150, 150, S("150"), 0.58, 150},
        {3, 210, 210, S("200"), 1.22, 200},     {4, 315, 240, S("300200"), 2.32, 320},
        {5, 240, 315, S("200300"), 2.32, 230},  {6, 550, 350, S("550"), 4.45, 550},
        {7, 725, 400, S("725"), 12.72, 0},      {8, 880, 550, S("880"), 18.43, 0},
    };
    static const char* names[] = {"WK 100/100", "WK 150/150", "WK 200/200", "WK 300/200",
                                  "WK 200/300", "WK 550/350", "WK 725/400", "WK 880/450"};
    // The text must match exactly, blanks and slash included; the bound 8 has to follow the tables
    // when a size is added.
    for (int i = 0; i < 8; ++i)
        if (designation == QLatin1String(names[i]))
            return &sizes[i];
    // Null means an unlisted designation; both callers here test for it and leave out the fields
    // that depend on the size.
    return nullptr;
}

int angle_bracket_next_orientation(int tag, int konstruk)
{
    // Six orientations, 0 to 5, on a wall; on ceiling and floor constructions just 0 to 3, because
    // 4 and 5 are the pair variants. Setting -1 lets the common step below land on 0.
    if (tag > 4)
        tag = -1;
    if (konstruk > 0 && tag > 2)
        tag = -1;
    return tag + 1;
}

int angle_bracket_stored_orientation(int tag, int konstruk)
{
    // The pair tags 4 and 5 fold onto 0 and 1 before the turn for the construction. Their
    // difference would be lost here, so angle_bracket_placement keeps it in W35.
    int s = tag == 4 ? 0 : tag == 5 ? 1 : tag;
    if (konstruk == 1) {
        static const int ceiling[] = {3, 1, 2, 0};
        if (s >= 0 && s <= 3)
            s = ceiling[s];
    } else if (konstruk == 2) {
        // On the floor all four directions change: tag 0 is stored as 1, 1 as 3, 2 as 0 and 3 as
        // 2. On the ceiling only 0 and 3 swap.
        static const int floor[] = {1, 3, 0, 2};
        if (s >= 0 && s <= 3)
            s = floor[s];
    }
    return s;
}

int angle_bracket_form_orientation(int richtung, int w35, int konstruk)
{
    int t = richtung;
    // Undoes angle_bracket_stored_orientation. The ceiling table is its own inverse and serves
    // both ways, while the floor needs a different one: stored 3 leads back to 1. A change to one
    // function's tables needs the matching change in the other.
    if (konstruk == 1) {
        static const int ceiling[] = {3, 1, 2, 0};
        if (t >= 0 && t <= 3)
            t = ceiling[t];
    } else if (konstruk == 2) {
        static const int floor[] = {2, 0, 3, 1};
        if (t >= 0 && t <= 3)
            t = floor[t];
    }
    // The pair offset comes after turning back, as the folding came before turning. Tag 5 on the
    // floor is stored as 3 with W35 1; the table gives 1 and this step restores 5.
    if (w35 == 1 && (t == 0 || t == 1))
        t += 4;
    return t;
}

double angle_bracket_height(double y, double ceilingY)
{
    // Keeps 200 mm to the floor and 200 mm to the ceiling. The ceiling limit comes second and wins
    // in a low room: with ceilingY 300, a y of 50 rises to 200 and then drops to 100. A ceilingY
    // of 0 or less means no upper limit.
    if (y < 200)
        y = 200;
    if (ceilingY > 0 && ceilingY - 200 < y)
        y = ceilingY - 200;
    return y;
}

AngleBracketPlacement angle_bracket_placement(const AngleBracketCatalogueRow& c, const AngleBracketInput& in)
{
    AngleBracketPlacement p;
    p.pair = in.tag == 4 || in.tag == 5;
    const int k = in.konstruk;
    p.x = parse_number(in.xText);
    p.y = parse_number(in.yText);
    p.yText = in.yText;
    // On constructions the height may have been moved by the limits, so the text is rewritten to
    // agree with p.y; on a wall the typed text stays untouched.
    if (k > 0) {
        p.y = angle_bracket_height(p.y, in.ceilingY);
        p.yText = FloatToStr(p.y);
    }
    p.stored = angle_bracket_stored_orientation(in.tag, k);
    const int s = p.stored;
    // P is the whole-mm position along the element that carries the bracket: x on a wall, the
    // distance down from the ceiling, or the height above the floor. With the ceiling at 2500 and
    // y 300, a ceiling construction gives 2200.
    p.P = int(k == 0 ? whole(p.x) : k == 1 ? whole(in.ceilingY - p.y) : whole(p.y));
    p.H = k == 0 ? 0 : int(whole(p.y));
    double X1 = p.P;
    if (k > 0) {
        X1 = in.lagex0;
        // The stored directions listed here are the even tags 0, 2 and 4 after turning, for
        // ceiling and floor alike. They sit on the far side of the profile, so its height is added
        // to lagex0.
        if ((k == 1 && (s == 2 || s == 3)) || (k == 2 && (s == 0 || s == 1)))
            X1 += in.railHeight;
    }
    ElementRow& r = p.row;
    r = {
        {S("LK"), S("WK")},
        {S("Kurzzeichen"), in.kindName},
        {S("Text01"), in.label},
        {S("Bauteil"), c.designation},
        {S("X1"), X1},
        {S("Y1"), p.y},
        {S("X"), p.P},
        {S("Y"), p.H},
        {S("Richtung"), s},
        {S("W22"), in.fireCase ? 1 : 0},
        {S("W24"), parse_number(k == 0 ? in.yText : in.xText)},
    };
    const BracketSize* size = bracket_size_of(c.designation);
    // An unknown designation still yields the basic row, but without support points, loads or
    // mass, so a caller can't count on fields such as XL1 being there.
    if (!size)
        return p;
    // Directions 1 and 3 reach towards smaller positions: with P 1000 and KS1 80 the first point
    // lies at 920, otherwise at 1080.
    const double sign = (s == 1 || s == 3) ? -1 : 1;
    const bool eight = size->size == 8;
    const double KS1 = whole(c.KS1), KS2 = whole(c.KS2), KSM = whole(c.KSM);
    r.push_back({S("XL1"), p.P + sign * KS1});
    // Size 8 has three support points. Its middle one, KSM, takes XL2 and moves KS2 to XL3, so XL2
    // doesn't hold the same catalogue value for all sizes.
    r.push_back({S("XL2"), p.P + sign * (eight ? KSM : KS2)});
    if (eight)
        r.push_back({S("XL3"), p.P + sign * KS2});
    r.push_back({S("Kraft1"), c.Cy1});
    r.push_back({S("Kraft2"), c.Cy2});
    r.push_back({S("Kraft3"), eight ? c.Cy3 : 0.0});
    r.push_back({S("W05"), c.Fy1});
    r.push_back({S("W06"), c.Fy2});
    r.push_back({S("W08"), c.Fx});
    if (eight)
        r.push_back({S("W07"), c.Fy3});
    r.push_back({S("W31"), c.Cw1});
    r.push_back({S("W32"), c.Cw2});
    r.push_back({S("W33"), c.Cw3});
    r.push_back({S("W35"), p.pair ? 1 : 0});
    r.push_back({S("W16"), s});
    r.push_back({S("W17"), 0});
    r.push_back({S("W18"), p.H});
    r.push_back({S("W19"), size->mass});
    return p;
}

// On a wall another element at the same X is enough, whatever its direction; on constructions Y
// and the stored direction must both agree. Numbers are compared exactly, so 1000.4 misses an
// element at 1000. An exemptId of 0 exempts nothing; otherwise that one element is passed over.
bool angle_bracket_conflict(const std::vector<PlacedElement>& rows, int konstruk, double x, double y, int stored,
                            qint64 exemptId)
{
    static const QStringList wallKinds = {S("WK"), S("LL"), S("FL"), S("MWS"), S("WBD"), rail_holder_kind};
    static const QStringList levelKinds = {S("WK"), S("LL"), S("FL"), S("MWS")};
    for (const auto& r : rows) {
        if (exemptId != 0 && r.id == exemptId)
            continue;
        if (konstruk == 0) {
            if (r.X == x && wallKinds.contains(r.lk))
                return true;
        } else if (r.Y == y && r.richtung == stored && levelKinds.contains(r.lk)) {
            return true;
        }
    }
    return false;
}

WallCheck angle_bracket_wall_check(int tag, double x, double leftWallX, double rightWallX)
{
    // Even tags belong to the left wall, odd ones to the right. Only the wall position is cut to
    // whole mm, so a wall at 3999.6 is met by x 3999 and not by x 3999.6. Tags outside 0 to 5 pass
    // unchecked.
    if (tag == 0 || tag == 2 || tag == 4)
        return whole(leftWallX) == x ? WallCheck::ok : WallCheck::missingLeft;
    if (tag == 1 || tag == 3 || tag == 5)
        return whole(rightWallX) == x ? WallCheck::ok : WallCheck::missingRight;
    return WallCheck::ok;
}

std::optional<ElementRow> load_update_at_bracket(const QString& designation, int stored)
{
    // W16 is written even for an unknown designation. W15 is left out when the table holds 0, so a
    // merged row keeps whatever W15 it had instead of being set to 0.
    ElementRow r;
    const BracketSize* size = bracket_size_of(designation);
    if (size && size->loadW15 != 0)
        r.push_back({S("W15"), size->loadW15});
    r.push_back({S("W16"), stored});
    return r;
}

// ---------------------------------------------------------------- threaded rod

ElementRow threaded_rod_row(const ThreadedRodCatalogueRow& c, const ThreadedRodInput& in)
{
    const double x = parse_number(in.xText);
    // X holds the whole mm and X1 the exact value: 1250.7 is stored as 1250 and 1250.7. The rod
    // length XL1 never falls below 5, so an entry of 2 becomes 5.
    return {
        {S("W24"), parse_number(in.yText)},
        {S("W22"), in.fireCase ? 1 : 0},
        {S("Kurzzeichen"), in.kindName},
        {S("Text01"), in.label},
        {S("Bauteil"), c.designation},
        {S("LK"), S("GW")},
        {S("X"), whole(x)},
        {S("Y"), 160},
        {S("X1"), x},
        {S("Y1"), parse_number(in.yText)},
        {S("Richtung"), in.orientation},
        {S("XL1"), std::max(5.0, parse_number(in.lengthText))},
        {S("W01"), c.Wy},
        {S("W02"), c.Iy},
        {S("W03"), c.G},
        {S("W05"), c.Fzul},
        {S("W11"), c.F30},
        {S("W12"), c.F60},
        {S("W13"), c.F90},
        {S("W14"), c.F120},
    };
}

int threaded_rod_conflict(const std::vector<PlacedElement>& rows, double x, int orientation, qint64 moving)
{
    // Code 27, a rod or SMD element with the same orientation at the same x, ends the search at
    // once. The other kinds are merely remembered, so a later 27 overrides them, and among
    // themselves the last match in the row order counts.
    int found = 0;
    for (const auto& r : rows) {
        if (r.X != x || (moving != 0 && r.id == moving))
            continue;
        if ((r.lk == QLatin1String("SMD") || r.lk == QLatin1String("GW")) && r.richtung == orientation)
            return 27;
        // Brackets and holders matter for orientation 1 alone; other orientations collide just
        // with SMD and GW.
        if (orientation != 1)
            continue;
        if (r.lk == QLatin1String("WK"))
            found = 290;
        else if (r.lk == QLatin1String("AK"))
            found = 19;
        else if (r.lk == QLatin1String("WBD"))
            found = 288;
    }
    return found;
}

// ---------------------------------------------------------------- support bracket

int support_bracket_code(int tag)
{
    // Tags 0 to 7 become the strut codes used by the preview. A value outside that range comes
    // back unchanged, unlike in universal_joint_code, which gives 0.
    static const int codes[] = {20, 21, 22, 23, 10, 11, 12, 13};
    return tag >= 0 && tag < 8 ? codes[tag] : tag;
}

int support_bracket_tag(int richtung)
{
    // Searches the table backwards, so it can't drift from support_bracket_code: code 12 gives tag
    // 6. Unlisted codes end at tag 0.
    for (int t = 0; t < 8; ++t)
        if (support_bracket_code(t) == richtung)
            return t;
    return 0;
}

ElementRow support_bracket_row(const QString& designation, double Fzul, double Ix, double C, double s,
                               const QString& xText, const QString& yText, int code, int lambda,
                               const QString& label, const QString& kindName)
{
    const double x = parse_number(xText);
    // XL2 is the strut itself and XL1 its leg at 45°, the reverse of the preview's √(2 d²): a
    // strut of 1414 mm gives a leg of about 999.8 mm.
    return {
        {S("W24"), parse_number(yText)},
        {S("Kurzzeichen"), kindName},
        {S("Text01"), label},
        {S("Bauteil"), designation},
        {S("LK"), S("SK")},
        {S("X1"), x},
        {S("Y1"), parse_number(yText)},
        {S("X"), whole(x)},
        {S("Y"), 160},
        {S("Richtung"), code},
        {S("XL1"), std::sqrt(s * s / 2)},
        {S("W11"), Ix},
        {S("XL2"), s},
        {S("Kraft2"), C},
        {S("Kraft1"), Fzul},
        {S("W13"), lambda},
    };
}

bool support_bracket_conflict(const std::vector<PlacedElement>& rows, double x, int code, qint64 exemptId)
{
    // Any nonzero id switches the whole check off, whereas angle_bracket_conflict skips only the
    // element named.
    if (exemptId != 0)
        return false;
    for (const auto& r : rows)
        if (r.X == x && r.lk == QLatin1String("SK") && r.richtung == code)
            return true;
    return false;
}

std::optional<double> strut_slenderness(double lengthMm, double A, double I)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // otherwise the division or the root below would yield a useless number.
    if (!(A > 0) || !(I > 0))
        return std::nullopt;
    // The length is divided by 10 to get cm, matching section values in cm² and cm⁴, and then by
    // the radius of gyration √(I / A). A 500 mm strut with A 1.31 and I 0.363 gives 50 / 0.526,
    // about 95.
    return (lengthMm / 10) / std::sqrt(I / A);
}

std::array<double, 2> support_bracket_section(const QString& model)
{
    if (model == QLatin1String("SK 18"))
        return {1.31, 0.363};
    if (model == QLatin1String("SK 25"))
        return {1.97, 1.072};
    if (model == QLatin1String("SK 33,7"))
        return {2.89, 2.684};
    // Both values are positive, so strut_slenderness still returns a number for an unknown model:
    // the radius is 1 and the slenderness equals the length in cm.
    return {1, 1};
}

// ---------------------------------------------------------------- universal joint

std::optional<std::array<double, 2>> connection_element_section(int index, const QString& joint)
{
    static const std::array<double, 2> table[] = {{0.58, 0.032}, {0.84, 0.073}, {1.57, 0.214},
                                                  {1.31, 0.363}, {1.97, 1.072}, {2.89, 2.684}};
    // Indexes 0 to 5 pick their row directly. Index 6 takes the section from the joint's own
    // designation, where M10, M12 and M16 reuse rows 0 to 2 and M8 has values of its own, so
    // reordering the table changes those results too.
    if (index >= 0 && index < 6)
        return table[index];
    if (index != 6)
        return std::nullopt;
    if (joint == QLatin1String("UG M8"))
        return std::array<double, 2>{0.32, 0.02};
    if (joint == QLatin1String("UG M10"))
        return table[0];
    if (joint == QLatin1String("UG M12"))
        return table[1];
    if (joint == QLatin1String("UG M16"))
        return table[2];
    return std::nullopt;
}

int universal_joint_code(int tag)
{
    // An unknown tag falls back to code 0, which is also the code of tag 0, so the result doesn't
    // reveal a bad tag.
    static const int codes[] = {0, 1, 2, 3, 10, 11, 12, 13};
    return tag >= 0 && tag < 8 ? codes[tag] : 0;
}

int universal_joint_tag(int richtung)
{
    for (int t = 0; t < 8; ++t)
        if (universal_joint_code(t) == richtung)
            return t;
    return 0;
}

int universal_joint_next_orientation(int tag, int k)
{
    // On a wall the tags run 0 to 7. Ceiling constructions alternate between 0 and 1, floor
    // constructions between 2 and 3: from 3 the tag is reset to -1, stepped to 0 and then lifted
    // to 2.
    if (tag > 6)
        tag = -1;
    if (tag > 0 && k == 1)
        tag = -1;
    if (tag > 2 && k == 2)
        tag = -1;
    ++tag;
    if (tag == 0 && k == 2)
        tag = 2;
    return tag;
}

ElementRow universal_joint_row(const UniversalJointInput& in)
{
    const double L = in.length;
    double W03 = in.leg;
    // On constructions W03 takes the other leg of the triangle: length 500 and leg 300 give 400.
    // The limit at 0 keeps the root from becoming NaN when rounding leaves the length slightly
    // below the leg.
    if (in.konstruk >= 1)
        W03 = std::sqrt(std::max(0.0, L * L - in.leg * in.leg));
    return {
        {S("LK"), S("UG")},
        {S("Kurzzeichen"), in.kindName},
        {S("Text01"), in.label},
        {S("Bauteil"), in.designation},
        {S("X1"), whole(parse_number(in.xText))},
        {S("X"), whole(parse_number(in.xText))},
        {S("Y1"), whole(parse_number(in.yText))},
        {S("Y"), whole(parse_number(in.yText))},
        {S("Richtung"), universal_joint_code(in.tag)},
        {S("Kraft1"), in.Fstzul},
        {S("W01"), in.I},
        {S("W02"), in.A},
        {S("W03"), W03},
        {S("XL1"), L},
        {S("W08"), in.connection},
        {S("W10"), in.Cl},
        {S("W11"), in.angle},
        // Without a known section there is no slenderness to store.
        {S("W13"), in.lambda ? std::round(*in.lambda) : 0.0},
        {S("W24"), parse_number(in.yText)},
    };
}

bool universal_joint_conflict(const std::vector<PlacedElement>& rows, int konstruk, double value, int code)
{
    for (const auto& r : rows) {
        // Walls compare X, constructions the W03 computed by universal_joint_row, so value must be
        // of the same sort. Both ends of the window are open: 1009 collides with 1000, 1010
        // doesn't. No id is exempt here, so a joint being moved must be left out of rows.
        const double v = konstruk == 0 ? r.X : r.W03;
        if (r.lk == QLatin1String("UG") && r.richtung == code && value > v - 10 && value < v + 10)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- strut dialog

JointStrut pipe_clamp_strut(double h, int angle)
{
    JointStrut s;
    // The strut is the slanted side over height h: 500 mm at 45° gives about 707.1. The angle must
    // not be 0, where the sine vanishes. The text is rounded to whole mm while length keeps its
    // fraction.
    s.length = h / std::sin(angle * 3.1416 / 180);
    s.lengthText = FormatFloat(S("0"), s.length);
    return s;
}

// ---------------------------------------------------------------- support element

QString support_element_rod(const QString& d)
{
    if (d == QLatin1String("SMD M10"))
        return S("GW M10");
    if (d == QLatin1String("SMD M12"))
        return S("GW M12");
    if (d == QLatin1String("SMD M16"))
        return S("GW M16");
    if (d == QLatin1String("SMD G 1/2\""))
        return S("G 1/2\"");
    if (d == QLatin1String("SMD G 3/4\""))
        return S("G 3/4\"");
    // A null string tells the caller that no rod belongs to this designation.
    return QString();
}

int support_element_next_orientation(int t, int k, double lage0, double g)
{
    // The order of these steps matters. A ceiling construction ends at 0 and a floor construction
    // at 2, because 1 is passed over. On a wall the cycle is 0, 2, 3. Without a positive lage0 it
    // is forced to 3, but a rail height g above 0 rules out 3 and, coming last, turns it into 0.
    if (t > 2)
        t = -1;
    if (k == 1)
        t = -1;
    if (k == 2)
        t = 0;
    ++t;
    if (lage0 <= 0 && k == 0)
        t = 3;
    if (t == 1)
        t = 2;
    if (t == 3 && g > 0)
        t = 0;
    return t;
}

int support_element_conflict(const std::vector<PlacedElement>& rows, double x, int o, qint64 exemptId)
{
    int state = 0;
    for (const auto& r : rows) {
        if (r.X != x || (exemptId != 0 && r.id == exemptId))
            continue;
        // An element of the same kind and orientation decides at once with 927. The other codes
        // apply to orientation 3 only and may be replaced by a later row, so the last match
        // counts.
        if (r.lk == QLatin1String("SMD") && r.richtung == o)
            return 927;
        if (o != 3)
            continue;
        if (r.lk == QLatin1String("WK"))
            state = 290;
        else if (r.lk == QLatin1String("AK"))
            state = 19;
        else if (r.lk == QLatin1String("WBD"))
            state = 288;
        else if (r.lk == QLatin1String("FF") || r.lk == QLatin1String("FL") || r.lk == QLatin1String("LL") ||
                 r.lk == QLatin1String("MWS"))
            state = 153;
    }
    return state;
}

ElementRow support_element_row(const SupportElementInput& in)
{
    const int k = in.konstruk;
    const double x1 = whole(parse_number(in.xText));
    const double y1 = k == 0 ? whole(in.lage0) : k == 1 ? whole(in.ceilingY) : 0.0;
    // X1 and Y1 hold the fixing point: lage0 on a wall, the ceiling, or 0 for the floor. On
    // constructions X becomes the constant 10 and Y the typed height, while W25 and W24 keep the
    // typed position uncut.
    return {
        {S("W25"), parse_number(in.xText)},
        {S("W24"), parse_number(in.yText)},
        {S("W22"), in.fireCase ? 1 : 0},
        {S("Kurzzeichen"), in.kindName},
        {S("Text01"), in.label},
        {S("Bauteil"), in.designation},
        {S("LK"), S("SMD")},
        {S("X1"), x1},
        {S("Y1"), y1},
        {S("X"), k == 0 ? x1 : 10.0},
        {S("Y"), k == 0 ? y1 : whole(parse_number(in.yText))},
        {S("Richtung"), in.orientation},
        {S("XL1"), in.length},
        {S("Kraft1"), in.Fn},
        {S("W11"), in.F30},
        {S("W12"), in.F60},
        {S("W13"), in.F90},
        {S("W14"), in.F120},
        {S("Kraft3"), in.Mn},
        {S("W10"), in.Cn},
        {S("W01"), in.rodWy},
        {S("W02"), in.rodIy},
        {S("W03"), in.rodG},
        {S("W04"), in.L1},
    };
}

// ---------------------------------------------------------------- cantilever bracket

int cantilever_direction(int tag)
{
    // Tag 4 is treated as tag 0; the other tags go through the swap of 1 and 2 in
    // holder_direction.
    return holder_direction(tag == 4 ? 0 : tag);
}

int cantilever_next_orientation(int t, int k, double c)
{
    if (t > 2 && k != 0)
        t = -1;
    if (t > 1 && k == 0)
        t = -1;
    ++t;
    // Orientation 1 needs a positive c and is passed over without it. On a wall the last step
    // below sets 0, whatever came before.
    if (t == 1 && !(c > 0))
        t = 2;
    if (k == 0)
        t = 0;
    return t;
}

ElementRow cantilever_row(const CantileverInput& in)
{
    const int k = in.konstruk;
    const int r = k == 0 ? 0 : cantilever_direction(in.tag);
    double X = in.x, Y = in.y;
    // X and Y become the reference point on the building, while X1 and Y1 keep the position passed
    // in. Directions 0 and 1 start from lagex0 at their own height; 2 and 3 start from x 0 at the
    // ceiling or the floor.
    if (k == 0) {
        Y = in.lage0;
    } else if (r <= 1) {
        X = in.lagex0;
    } else {
        X = 0;
        Y = k == 1 ? in.ceilingY : 0;
    }
    return {
        {S("LK"), S("AK")},
        {S("Kurzzeichen"), in.kindName},
        {S("Text01"), in.label},
        {S("Bauteil"), in.designation},
        {S("X1"), in.x},
        {S("Y1"), in.y},
        {S("X"), X},
        {S("Y"), Y},
        {S("Richtung"), r},
        {S("Kraft1"), in.Fn},
        {S("Kraft2"), in.Fx},
        {S("Kraft3"), in.Mn},
        {S("XL1"), in.Lang},
        {S("XL2"), in.Hoch},
        {S("W02"), in.A},
        {S("W03"), in.B},
        {S("W04"), in.selection == QLatin1String("AKE") ? 2 : 1},
        {S("W10"), in.Cn},
        {S("W11"), in.Cx},
        {S("W12"), in.Cwn},
        {S("W16"), r},
        {S("W17"), 0},
        {S("W18"), Y},
        {S("W19"), in.G},
        {S("W26"), parse_number(in.generation)},
        {S("AN"), in.article},
    };
}

bool cantilever_conflict(const std::vector<PlacedElement>& rows, double x, double y, int r)
{
    // Compares X1 and Y1, the position as passed in, since X and Y hold the reference point that
    // several brackets can share.
    for (const auto& e : rows)
        if (e.lk == QLatin1String("AK") && e.X1 == x && e.Y1 == y && e.richtung == r)
            return true;
    return false;
}

// ---------------------------------------------------------------- rail cantilever

int rail_material_code(const QString& material)
{
    if (material == QLatin1String("Edelstahl V4A"))
        return 2;
    if (material == QLatin1String("S235JR, tauchverzinkt"))
        return 1;
    return 0;
}

double rail_profile_dimension(const QString& d)
{
    // The two digits start at index 6 if the third character is a hyphen, otherwise at index 3.
    // The size test has to come first, as reading index 2 of a shorter text is not allowed.
    const int from = d.size() >= 3 && d.at(2) == QLatin1Char('-') ? 6 : 3;
    const QString digits = d.mid(from, 2);
    double v = 0;
    bool ok = false;
    v = digits.trimmed().toDouble(&ok);
    if (!ok)
        return 0;
    // A final D doubles the value: "AB-CDE41D" gives 82, "ABC41" gives 41. Text without a number
    // there has already returned 0.
    if (d.endsWith(QLatin1Char('D')))
        v *= 2;
    return v;
}

ElementRow rail_cantilever_row(const RailCantileverInput& in)
{
    const int q = in.tag % 2;
    const int k = in.konstruk;
    // Constructions turn the profile, so the parity of the tag is flipped: tag 2 gives 0 on a wall
    // and 1 on a ceiling. The result also selects the axis, y values for 0 and z values for 1.
    const int r = k > 0 ? 1 - q : q;
    const double length = parse_number(in.lengthText);
    const double Y = k == 0 ? whole(in.lage0) : k == 1 ? whole(in.ceilingY) : 0.0;
    // XL1 is in metres while the input is in mm. W19 is the mass of the whole length: 2000 mm at G
    // 2.5 gives 5.
    return {
        {S("W01"), rail_material_code(in.material)},
        {S("W24"), parse_number(in.yText)},
        {S("W22"), in.fireCase ? 1 : 0},
        {S("W25"), parse_number(in.xText)},
        {S("Kurzzeichen"), in.kindName},
        {S("Text01"), in.label},
        {S("Bauteil"), in.designation},
        {S("LK"), S("NC")},
        {S("X1"), parse_number(in.xText)},
        {S("Y1"), parse_number(in.yText)},
        {S("X"), 0},
        {S("Y"), Y},
        {S("Richtung"), r},
        {S("XL1"), length / 1000},
        {S("XL2"), rail_profile_dimension(in.designation)},
        {S("W10"), r == 0 ? in.Wy : in.Wz},
        {S("W11"), r == 0 ? in.Iy : in.Iz},
        {S("W12"), in.G},
        {S("W19"), length * in.G / 1000},
    };
}

// ---------------------------------------------------------------- support strut

SupportStrutPosition support_strut_position(int tag, double lage0, double A, double w, const QString& rightWall)
{
    SupportStrutPosition p;
    // Odd tags stand at the right wall, the others at x 0. Tags 0 and 1 lie A below lage0; 2 and 3
    // lie A above it plus w: with lage0 2000, A 500 and w 41 the heights are 1500 and 2541.
    const bool right = tag == 1 || tag == 3;
    p.xText = right ? rightWall : S("0");
    const double y = tag < 2 ? lage0 - A : lage0 + A + w;
    p.yText = FormatFloat(S("0"), y);
    return p;
}

int support_strut_next_orientation(int tag, double rightWallX)
{
    if (tag > 2)
        tag = -1;
    ++tag;
    // Without a right wall the odd tags have no place, so the cycle shrinks to 0 and 2.
    if (tag == 1 && !(rightWallX > 0))
        tag = 2;
    if (tag == 3 && !(rightWallX > 0))
        tag = 0;
    return tag;
}

// ---------------------------------------------------------------- holder

HolderLoads holder_load_set(const std::array<std::array<double, 6>, 3>& sets, int d, int k)
{
    HolderLoads h;
    // A direction outside 0 to 2 returns the default loads before known is set, so known must be
    // read before the values.
    if (d < 0 || d > 2)
        return h;
    int group = d;
    if (k >= 1 && d < 2)
        group = 1 - d;  // the holder is turned on ceiling and floor constructions
    h.values = sets[size_t(group)];
    // Follows the group actually taken: direction 1 on a wall, but direction 0 on a construction.
    // Direction 2 keeps its group in both cases.
    h.crossSet = group == 1;
    h.known = true;
    return h;
}

int holder_direction(int tag)
{
    // Swaps 1 and 2 and keeps 0 and 3, so applying it twice gives the tag back. Anything else
    // becomes 0.
    switch (tag) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    default: return 0;
    }
}

HolderPosition holder_position(int k, int r, double x, double y, double lage0, double c, double L1, double L,
                               double L2)
{
    HolderPosition p;
    p.X = x;
    p.Y = k == 0 ? lage0 : y;
    int sign = 0;
    // The sign says which way the holder points from its X. Ceiling and floor mirror each other:
    // direction 2 starts at 0 and points up the axis on the ceiling, but starts at c and points
    // back on the floor.
    if (k == 0 && (r == 0 || r == 1)) {
        sign = r == 0 ? 1 : -1;
    } else if (k == 1 && (r == 2 || r == 3)) {
        p.X = r == 2 ? 0 : c;
        sign = r == 2 ? 1 : -1;
    } else if (k == 2 && (r == 2 || r == 3)) {
        p.X = r == 2 ? c : 0;
        sign = r == 2 ? -1 : 1;
    }
    // XL stays unset for combinations not handled above. Otherwise the distances are counted from
    // the adjusted X: on the ceiling in direction 3, c 100 and L1 50 give 50.
    if (sign != 0)
        p.XL = std::array<double, 3>{p.X + sign * L1, p.X + sign * L, p.X + sign * L2};
    return p;
}

int holder_conflict(const std::vector<PlacedElement>& rows, int r)
{
    // Positions aren't compared, so rows must already be limited to elements at the spot in
    // question. Result 1, the same direction, returns at once; 2 marks a related direction and
    // gives way to a later 1.
    int state = 0;
    for (const auto& e : rows) {
        if (e.lk != rail_holder_kind && e.lk != QLatin1String("WBD") && e.lk != QLatin1String("WK"))
            continue;
        const int h = e.richtung;
        if (h == r)
            return 1;
        if ((r == 0 && (h == 2 || h == 4)) || (r == 1 && (h == 3 || h == 5)))
            state = 2;
    }
    return state;
}

// ---------------------------------------------------------------- mounting angle

std::optional<AngleCatalogue> parse_angle_catalogue(const QStringList& lines, QChar sep)
{
    // Expects two header lines and then two angle lines; further lines are ignored.
    if (lines.size() < 4)
        return std::nullopt;
    AngleCatalogue c;
    for (int i = 0; i < 2; ++i)
        for (int f = 0; f <= 10; ++f)
            c.headers[size_t(i)] << extract_field(lines.at(i), f);
    for (int i = 2; i < 4; ++i) {
        const QString& l = lines.at(i);
        MountingAngle a;
        a.designation = extract_field(l, 1);
        a.hidden = extract_field(l, 2);
        a.profile = extract_field(l, 3);
        a.article = extract_field(l, 9);
        a.weightText = extract_decimal_field(l, 8, sep);
        a.loadText = extract_decimal_field(l, 10, sep);
        a.weight = parse_number(a.weightText);
        a.load = parse_number(a.loadText);
        // One angle without a designation rejects the whole catalogue, so a caller never gets half
        // of it.
        if (a.designation.isEmpty())
            return std::nullopt;
        c.angles.push_back(a);
    }
    return c;
}

// Rounds where most positions here are cut: 1234.9999 becomes 1235, while whole would give 1234.
int mounting_angle_mm(const QString& text)
{
    // A canvas x arrives as metres × 1000 and may carry a binary remainder.
    return int(std::round(parse_number(text)));
}

QString mounting_angle_height(int tag, const QString& lage0, const QString& railHeight)
{
    // Both parts are cut before adding, so 1500.6 and 41.7 give 1541, not 1542. Other tags return
    // the text as it came, fraction included.
    if (tag == 2 || tag == 3)
        return QString::number(int(whole(parse_number(lage0)) + whole(parse_number(railHeight))));
    return lage0;
}

bool mounting_angle_conflict(const std::vector<PlacedElement>& rows, int x, int y, qint64 exemptId)
{
    // As with the support bracket, a nonzero id turns the check off entirely. Below, whole numbers
    // are compared with X1 and Y1, so a stored fraction never matches.
    if (exemptId != 0)
        return false;
    for (const auto& r : rows)
        if (r.lk == QLatin1String("MWS") && r.X1 == x && r.Y1 == y)
            return true;
    return false;
}
