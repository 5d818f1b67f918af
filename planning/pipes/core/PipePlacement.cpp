/*
 * Describes the pipe series and materials, weighs a pipe, limits its span and finds the member
 * that carries it. Both weight functions take the insulation thickness first, pass it to the mass
 * sum and turn the result into whole newtons; they differ in the safety factor and in the
 * thickness of a bare pipe. The span limit is the smaller of two beam formulas. The carrier search
 * compares the typed position with the rows of the support or the levels of a portal and answers
 * with a carrier or a message number. The functions keep no state between calls.
 */
#include "PipePlacement.h"

#include "ChangeRules.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace pipes {

namespace {

// A finer value would raise every mass and load computed here by about 0.05 %.
constexpr double kPipePi = 3.14;

// The code of a row counts only below list position 12; an empty table name marks the series whose
// pipes the user enters.
struct PipeSeriesRow {
    const char* table;
    const char* material;
    int code;
    int special;
};

// The series in list order without the sprinkler option; the two sprinkler
// series follow position 11 when the option is on.
const PipeSeriesRow kPipeSeriesPlain[] = {
    {"R032_10", "St", 1, -1},   {"R033_10", "St", 2, -1},   {"R031_10", "St", 0, -1},
    {"R035_10", "St", 3, -1},   {"R036_10", "Cu", 4, -1},   {"R037_10", "PVC", 5, -1},
    {"R038_10", "PVC", 6, -1},  {"R041_10", "GA", 7, -1},   {"R043_10", "HDPE", 8, -1},
    {"R039_10", "PE", 9, -1},   {"R042_10", "PP", 10, -1},  {"R040_10", "SML", 11, -1},
    {"R046_10", "VA", 12, 2},   {"R047_10", "St", 13, 1},   {"", "", 14, 3},
};
const PipeSeriesRow kPipeSeriesSprinkler[] = {{"R044_10", "St", 12, 4}, {"R045_10", "St", 13, 5}};

}  // namespace

// Must equal the row counts of the two tables, 15 and 15 + 2, because pipe_series uses it as the
// bound for its array access.
int pipe_series_count(bool sprinklerOption)
{
    return sprinklerOption ? 17 : 15;
}

// An index outside the list gives a default PipeSeries. With the option on, positions 12 and 13
// come from the sprinkler table and later ones step back by two: 14 reads plain row 12 (R046_10),
// 16 reads row 14, the user's series.
PipeSeries pipe_series(int index, bool sprinklerOption)
{
    PipeSeries s;
    if (index < 0 || index >= pipe_series_count(sprinklerOption))
        return s;
    const PipeSeriesRow* row = nullptr;
    int position = index;
    if (sprinklerOption && (index == 12 || index == 13)) {
        row = &kPipeSeriesSprinkler[index - 12];
        s.sprinkler = true;
    } else {
        if (sprinklerOption && index > 13)
            position = index - 2;
        row = &kPipeSeriesPlain[position];
    }
    s.table = QString::fromLatin1(row->table);
    s.material = QString::fromLatin1(row->material);
    s.special = row->special;
    // Below 12 the row's code applies, so positions 0, 1, 2 give 1, 2, 0; position 14 gives 14
    // even where it reads a row with another code.
    s.user = s.table.isEmpty();
    // The later positions store their list position itself.
    s.code = index >= 12 ? index : row->code;
    return s;
}

// The order is what pipe_material_index returns and differs from the numbering of
// pipe_material_code: "St" is index 8 here but code 1 there.
const QStringList& pipe_materials()
{
    static const QStringList m = {"Cu", "GA", "Guss", "HDPE", "PE", "PP", "PVC", "SML", "St", "VA", "CuNiFe", "Kunststoff"};
    return m;
}

// Gives -1 for a material that is not in the list; the comparison is exact, including case.
int pipe_material_index(const QString& material)
{
    return pipe_materials().indexOf(material);
}

// A name missing from the table counts as steel, so a pipe never gets a mass of zero for want of a
// density.
double pipe_material_density(const QString& m)
{
    static const struct {
        const char* name;
        double density;
    } table[] = {{"St", 7.85},  {"VA", 7.85},   {"GA", 8.35},  {"Guss", 7.25}, {"Cu", 8.96},     {"PE", 1.0},
                 {"PP", 0.93},  {"PVC", 1.38},  {"HDPE", 0.95}, {"SML", 7.85}, {"CuNiFe", 8.9}, {"Kunststoff", 1.0}};
    for (const auto& row : table)
        if (m == QLatin1String(row.name))
            return row.density;
    return 7.85;
}

// Codes count from 1 in the order of this array, so a new material belongs at the end, with the
// loop bound raised; inserting one would renumber those behind it.
std::optional<int> pipe_material_code(const QString& m)
{
    static const char* const codes[] = {"St", "VA", "Guss", "Cu", "PE", "PP", "PVC", "GA", "HDPE", "SML", "CuNiFe", "Kunststoff"};
    for (int i = 0; i < 12; ++i)
        if (m == QLatin1String(codes[i]))
            return i + 1;
    return std::nullopt;
}

// Text that is no number means steel, but a number outside 0 to 4 gives an empty name, so callers
// must expect both.
QString user_pipe_material(const QString& indexField)
{
    bool ok = false;
    const int m = indexField.trimmed().toInt(&ok);
    if (!ok)
        return QStringLiteral("St");   // empty or unreadable: steel
    switch (m) {
    case 0: return QStringLiteral("St");
    case 1: return QStringLiteral("VA");
    case 2: return QStringLiteral("Cu");
    case 3: return QStringLiteral("CuNiFe");
    case 4: return QStringLiteral("Kunststoff");
    default: return QString();
    }
}

// Spreads the nine fields of a line over 13 cells in another order: field 3 goes to cell 1, field
// 6 to cell 5. Cells 0, 2, 10 and 12 stay empty, and an empty material field becomes "0", the
// number user_pipe_material reads as steel.
QStringList user_pipe_cells(const QString& line)
{
    QStringList c;
    for (int i = 0; i < 13; ++i)
        c << QString();
    c[3] = extract_field(line, 1);
    c[4] = extract_field(line, 2);
    c[1] = extract_field(line, 3);
    c[6] = extract_field(line, 4);
    c[7] = extract_field(line, 5);
    c[5] = extract_field(line, 6);
    c[8] = extract_field(line, 7);
    c[9] = extract_field(line, 8);
    const QString m = extract_field(line, 9);
    c[11] = m.isEmpty() ? QStringLiteral("0") : m;
    return c;
}

// A thickness in millimetres is returned as typed, without a cap. Otherwise p is a percentage of
// start: 168.3 with 100 is cut to 100 at position 1 but stays 168.3 at position 3. Positions above
// 3 have no cap.
double insulation_thickness(double start, double p, int unit, int thicknessIndex)
{
    if (unit == 1)
        return p;
    double t = start * p / 100;
    if (thicknessIndex <= 2 && t > 100)
        t = 100;
    if (thicknessIndex == 3 && t > 200)
        t = 200;
    return t;
}

namespace {

// Mass in kg of the length L in mm. For D = 100, s = 5, L = 1000, steel and water, the wall gives
// 11.71 and the content 6.36, together 18.07 kg.
double pipe_mass(const PipeLoadInput& in, double t)
{
    const double rhoP = in.sprinkler ? 7.85 : in.pipeDensity;
    const double di = in.D - 2 * in.s;
    double m = in.L * ((in.D * in.D - di * di) * rhoP * kPipePi / 4) / 1000 / 1000 +
               di * di * in.mediumDensity * kPipePi / 4 * in.L / 1000 / 1000;
    // The factor must come before the insulation is added, since it raises only wall and content:
    // 18.07 kg becomes 25.29 with 1.4.
    if (in.sprinkler)
        m *= in.vds ? 1.4 : 2.0;
    if (in.insulated) {
        const double rhoI = in.materialIndex == 1 ? 0.165 : 0.1;
        double rhoJ = 7.85;
        switch (in.jacketIndex) {
        case 1: rhoJ = 2.7; break;
        case 2: rhoJ = 1.0; break;
        case 3: rhoJ = 0; break;
        default: break;
        }
        const double Da = in.D + 2 * t;
        m += (Da * Da - in.D * in.D) * rhoI * kPipePi / 4 * in.L / 1000 / 1000;
        m += in.L * (Da * rhoJ * kPipePi * 1) / 1000 / 1000;
    }
    return m;
}

}  // namespace

// Turns kN into whole newtons. Half a newton is added before the cut, so a positive load is
// rounded to the nearest: 0.1234 gives 123, 0.1236 gives 124.
int load_newtons(double G)
{
    return int(std::trunc((G + 0.0005) * 1000));
}

// A bare pipe passes 0 as the base, so its percent thickness comes out as 0; a thickness in
// millimetres is still reported, though pipe_mass ignores it. 18.07 kg with a safety factor of 1
// gives 0.1773 kN and 177 N.
PipeLoad pipe_load(const PipeLoadInput& in)
{
    PipeLoad r;
    r.t = insulation_thickness(in.insulated ? in.D : 0, in.thicknessEntry, in.unit, in.thicknessIndex);
    r.mass = pipe_mass(in, r.t);
    r.G = r.mass * 9.81 * in.safetyFactor / 1000;
    r.newtons = load_newtons(r.G);
    return r;
}

// Unlike pipe_load, this applies no safety factor and reports the percent thickness of a bare pipe
// too.
PipeLoad pipe_row_weight(const PipeLoadInput& in)
{
    PipeLoad r;
    r.t = insulation_thickness(in.D, in.thicknessEntry, in.unit, in.thicknessIndex);
    r.mass = pipe_mass(in, r.t);
    r.G = r.mass * 9.81 / 1000;
    r.newtons = load_newtons(r.G);
    return r;
}

// The material decides first, so a user's pipe of "St" or "VA" is checked although its list
// position is not named below. The option moves the last positions from 12 and 13 to 12 to 15,
// because the two sprinkler series come in between.
bool span_check_applies(int i, bool option, const QString& material)
{
    if (material == QLatin1String("VA") || material == QLatin1String("St"))
        return true;
    if (i >= 0 && i <= 4)
        return true;
    return option ? (i >= 12 && i <= 15) : (i == 12 || i == 13);
}

// Chosen by list position, not by material name, so a change to the series tables must be followed
// here. Only the user's series moves with the option, from 14 to 16.
double pipe_modulus(int i, bool option)
{
    const int user = option ? 16 : 14;
    if (i == user)
        return 210000;
    if (i == 4)
        return 120000;
    if ((i >= 5 && i <= 7) || i == 11)
        return 3500;
    if (i == 8 || i == 9)
        return 1100;
    if (i == 10)
        return 1300;
    return 210000;
}

// Steps down from the square root by 0.1 until the cube no longer exceeds x, so the result lies on
// that grid, up to 0.1 below the true root: 1000 starts at 31.62 and ends at 9.92. For x up to 1
// the square root already passes and is returned.
double stepped_cube_root(double x)
{
    if (!(x > 0))
        return x == 0 ? 0 : std::sqrt(x);
    const double start = std::sqrt(x);
    if (start * start * start <= x)
        return start;
    // The number of 0.1 steps the search takes, found without walking them
    // (for a large pipe they are millions); the neighbours settle rounding.
    long long k = static_cast<long long>(std::ceil((start - std::cbrt(x)) / 0.1));
    // Starting two steps early lets the loop find the first step that passes even if the estimate
    // was rounded up too far; the guard ends it after eight steps.
    k = std::max(0LL, k - 2);
    double r = start - 0.1 * double(k);
    int guard = 0;
    while (r * r * r > x && guard++ < 8) {
        ++k;
        r = start - 0.1 * double(k);
    }
    return r;
}

// Spans in metres from deflection (cube root) and bending (square root) of a simply supported beam
// under uniform load; the smaller governs. E = 210000, Ix = 100, Wx = 20 and q = 100 give about
// 5.44 and 8, so 5.44. A load of zero or less has no limit and gives nothing, which also avoids
// the division.
std::optional<double> allowed_span_m(double E, double Ix, double Wx, double q)
{
    if (!(q > 0))
        return std::nullopt;
    const double x = 384 * E * 100 * Ix / (q * 5000 / 100);
    const double L1 = stepped_cube_root(x) / 100;
    const double y = 8 * Wx * 4000 / (q / 100);
    const double L2 = std::sqrt(y) / 100;
    return L1 > L2 ? L2 : L1;
}

// S is a scale in percent, and 10 pixels are kept beside the anchor point. With D = 100, t = 20, a
// = 200, S = 50, off = 0 and o = 1 the picture is 70 wide and 171 high, anchored at 35, 10. Other
// values of o lay it sideways, where off has no effect.
PreviewSize pipe_preview_size(double D, double t, double a, double S, int o, double off)
{
    PreviewSize p;
    if (o == 0 || o == 1) {
        p.height = int(std::trunc((D + t) * (S / 100) + (S / 100) * a + off + 1 + 10));
        p.width = int(std::trunc((2 * t + D) * (S / 100)));
        p.x = p.width / 2;
        p.y = o == 1 ? 10 : p.height - 10;
    } else {
        p.height = int(std::trunc((2 * t + D) * (S / 100)));
        p.width = int(std::trunc((2 * t + D) * (S / 100) + S * a / 100 + 1 + 10));
        p.x = o == 2 ? p.width - 10 : 10;
        p.y = p.height / 2;
    }
    return p;
}

// A level at 1000 catches d between 899 and 1201, both excluded. Where windows overlap, the later
// level wins.
std::optional<int> snapped_level_height(const int (&levels)[3], const bool (&exists)[3], double d)
{
    std::optional<int> r;
    for (int k = 0; k < 3; ++k)
        if (levels[k] - 101 < d && d < levels[k] + 201 && exists[k])
            r = levels[k];
    // When the first level is the only one, it is taken whatever d is.
    if (exists[0] && !exists[1] && !exists[2])
        r = levels[0];
    return r;
}

// The branches depend on kind, orientation and member. Where several rows or levels fit, the last
// one wins, so the order of the rows matters.
TPipeCarrier resolve_pipe_carrier(const CarrierInput& in, const std::vector<CarrierRow>& rows)
{
    TPipeCarrier c;
    const bool vertical = in.kind == 1 || in.kind == 2;
    const bool smd = in.memberPrefix == QLatin1String("SMD");
    if (vertical && (in.orientation == 0 || in.orientation == 1) && !smd) {
        const double v = in.memberX;
        const double x = parse_number(in.xText);
        c.carrier_y = int(std::trunc(parse_number(in.yText)));
        bool found = false;
        for (const CarrierRow& row : rows) {
            const bool near = c.carrier_y - 101 < row.Y && row.Y < c.carrier_y + 101;
            if (!near)
                continue;
            const int r = int(std::trunc(row.Richtung));
            bool carries = false;
            // The direction must match the side of the member the pipe is on: for x > v, kind 1
            // needs 2 or 3 and kind 2 needs 0 or 1. A pipe exactly at v is carried by no row.
            if (row.LK == QLatin1String("WK")) {
                if (in.kind == 2)
                    carries = (x > v && (r == 0 || r == 1)) || (x < v && (r == 2 || r == 3));
                else
                    carries = (x > v && (r == 2 || r == 3)) || (x < v && (r == 0 || r == 1));
            } else if (row.LK == QLatin1String("AK")) {
                c.attachment_height = row.XL2;
                carries = (x > v && r == 0) || (x < v && r == 1);
            } else if (row.LK == QLatin1String("TXWBD")) {
                const QString code = row.Text02.left(7);
                if (code == QLatin1String("TXSA-41") || code == QLatin1String("TXSTA-0") ||
                    code == QLatin1String("TXSTA-E")) {
                    // Among the three accepted designations, only "TXSA-41" with W01 = 0 takes the
                    // fixed height 40.
                    c.attachment_height = code == QLatin1String("TXSA-41") && row.W01 == 0 ? 40 : row.XL2;
                    carries = (x > v && r == 0) || (x < v && r == 1);
                }
            }
            if (carries) {
                found = true;
                c.carrier_y = int(std::trunc(row.Y));
                c.carrier_designation = row.Bauteil;
                c.carrier_direction = r;
            }
        }
        if (!found) {
            c.accepted = false;
            c.message = 353;
        }
    }
    if (vertical && smd) {
        for (const CarrierRow& row : rows)
            if (row.LK == QLatin1String("SMD")) {
                // supportY keeps the exact height while carrier_y is cut to a whole number; -10
                // lies outside the directions 0 to 3 tested above.
                c.supportY = row.Y;
                c.carrier_y = int(std::trunc(row.Y));
                c.carrier_direction = -10;
            }
    }
    if (in.kind == 0 && in.portal == 0) {
        const int x = int(std::trunc(parse_number(in.xText)));
        if (x < 0 || x > in.railLength) {
            c.accepted = false;
            c.message = 353;
        }
    }
    if (in.kind == 0 && in.portal != 0) {
        const int x = int(std::trunc(parse_number(in.xText)));
        const int upper = in.portalSpan + 1000;
        const int y = int(std::trunc(parse_number(in.yText)));
        // Portal 1 measures its levels down from the ceiling, so the typed height is converted
        // before the comparison.
        const int h = in.portal == 1 ? in.ceilingY - y : y;
        for (int k = 0; k < 3; ++k) {
            const int E = in.levelHeight[k];
            if (E - 101 < h && h < E + in.levelDepth[k] + 101 && in.levelExists[k])
                c.level = k + 1;
        }
        if (x < 1000 || x > upper || c.level == 0) {
            c.accepted = false;
            // 1107 is reported only for a pipe between the posts' limits that meets no level. With
            // a span of 3000, x = 2500 gives 1107 and x = 500 gives 353.
            c.message = c.level == 0 && x > 1000 && x < upper ? 1107 : 353;
        }
    }
    // These orientations search no rows. Coming after the SMD step, the typed height replaces the
    // carrier_y set there.
    if (vertical && (in.orientation == 2 || in.orientation == 3))
        c.carrier_y = int(std::trunc(parse_number(in.yText)));
    return c;
}

// Brackets need the exact name, while the other families are recognised by their first two or
// seven characters and share 9999. Anything else gives 0.
int arm_code(const QString& d)
{
    int code = 0;
    static const struct {
        const char* name;
        int code;
    } brackets[] = {{"WK 100/100", 100}, {"WK 150/150", 150}, {"WK 200/200", 200},
                    {"WK 200/300", 230}, {"WK 300/200", 320}, {"WK 550/350", 550}};
    for (const auto& b : brackets)
        if (d == QLatin1String(b.name))
            code = b.code;
    const QString seven = d.left(7);
    if (d.left(2) == QLatin1String("AK") || seven == QLatin1String("TXSA-41") || seven == QLatin1String("TXSTA-0") ||
        seven == QLatin1String("TXSTA-E"))
        code = 9999;
    return code;
}

// The whole designation must match, so a size missing from the list, such as "GW M20", gives
// false.
bool pipe_sits_on_member(const QString& m)
{
    static const char* const members[] = {"SMD M10", "SMD M12", "SMD M16", "SMD G 1/2\"", "SMD G 3/4\"",
                                          "GW M8",   "GW M10",  "GW M12",  "GW M16",      "G 1/2\"",
                                          "G 3/4\"", "G 1\""};
    for (const char* name : members)
        if (m == QLatin1String(name))
            return true;
    return false;
}

// A given size is used unchanged; word, D and s matter only when it is empty.
QString pipe_designation(const QString& size, const QString& word, double D, double s)
{
    if (!size.isEmpty())
        return size;
    return word + QStringLiteral(" ") + FloatToStr(D) + QStringLiteral(" x ") + FloatToStr(s);
}

// Each matching row overwrites the class, so the last one decides; rows that match nothing leave
// it alone, and 0 means none matched. For "STF" the frame profile is tested before the firm beam.
int member_class(const std::vector<MemberRow>& rows)
{
    int cls = 0;
    for (const MemberRow& r : rows) {
        if (r.LK == QLatin1String("NC7"))
            cls = 2;
        else if (r.LK == QLatin1String("1025"))
            cls = 1;
        else if (r.LK == QLatin1String("STF") && is_frame_profile(r.Bauteil))
            cls = 2;
        else if ((r.LK == QLatin1String("TP_E1") || r.LK == QLatin1String("TP_E2") || r.LK == QLatin1String("TP_E3")) &&
                 is_frame_profile(r.Bauteil))
            cls = 3;
        else if (r.LK == QLatin1String("STF") && is_firm_beam(r.Bauteil))
            cls = 1;
    }
    return cls;
}

// For class 2 the caption may replace the default: its last three characters are cut off as the
// unit, so "4,5 kN" gives 4.5. A caption that is too short or unreadable leaves 10 or 30.
double point_load_limit(int memberClass, bool customerEdition, const QString& caption)
{
    double limit = customerEdition ? 10 : 30;
    if (memberClass == 2 && caption.size() > 3) {
        QString t = caption.left(caption.size() - 3).trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok)
            limit = v;
    }
    return limit;
}

}  // namespace pipes
