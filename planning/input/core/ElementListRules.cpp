/*
 * Turns rows of the element table into the texts of the grid and the status bar, and works out
 * which rows go along when a bracket is deleted. element_list_cells fills one grid line from the
 * small cell helpers; element_list_status returns a hint or, when none applies, the sums that
 * sum_loads adds up and load_sum_text writes. rows_to_delete works with positions in the row
 * vector, not with IDs, so its result fits only the vector it was given.
 */
#include "ElementListRules.h"

#include "ElementKind.h"
#include "NumberRoutines.h"
#include "StoredNames.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace ek = element_kind;

namespace {

// The file holds the part names in German; only the shown text is translated. The comparisons are
// exact, and a name not listed goes on to stored_name_shown.
QString translated_part(const QString& b, const TextById& text)
{
    if (b == QLatin1String("Wand links"))
        return text(281);
    if (b == QLatin1String("Wand rechts"))
        return text(282);
    if (b == QLatin1String("Decke"))
        return text(59);
    if (b == QLatin1String("Fussboden"))
        return text(103);
    // mid(6) keeps the ending from the dash on, so "Sockel-F" becomes text 234 followed by "-F".
    if (b == QLatin1String("Sockel-F") || b == QLatin1String("Sockel-D") || b == QLatin1String("Sockel-T"))
        return text(234) + b.mid(6);
    if (b == QLatin1String("Festlager"))
        return text(88);
    if (b == QLatin1String("Loslager"))
        return text(162);
    // A force or a distributed load: the program's own name, kept German in the file.
    return stored_name_shown(b, text);
}

// The text of a value by a pattern of zeros ("0", "0.00"), as FormatFloat
// writes it; null when it has more than 15 digits.
QString fixed_text(double value, int places)
{
    char16_t out[64];
    const int n = PutFixedDigits(out, value, places, 1, FormatSettings().DecimalSeparator.unicode());
    // A null result, unlike an ordinary text, tells the caller to fall back on FormatFloat.
    return n < 0 ? QString() : QString(reinterpret_cast<const QChar*>(out), n);
}

// FloatToStr of the value. A whole number of at most 15 digits (most
// coordinates are whole millimetres) is its digits alone, which the pattern
// "0" writes without the general decimal image.
QString number_text(double value)
{
    // Directions and label codes: the single digits share fixed strings.
    static const QString digits[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                     QStringLiteral("8"), QStringLiteral("9")};
    // Negative zero passes this test too and shows as "0".
    if (value >= 0 && value <= 9 && value == std::trunc(value))
        return digits[int(value)];
    // The bound keeps the number within 15 digits, so fixed_text has no reason to return null and
    // its result needs no check here.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return fixed_text(value, 0);
    return FloatToStr(value);
}

// name, a space and the value as the pattern "0.00 kN" or "0.000 kNm"
// writes it (places 2 or 3 and its unit), made as one string.
QString with_amount(const QString& name, double value, int places, QLatin1String unit, const QString& pattern)
{
    char16_t digits[64];
    const int n = PutFixedDigits(digits, value, places, 1, FormatSettings().DecimalSeparator.unicode());
    // The pattern is used only on this fallback, so it has to state the same decimals and unit as
    // places and unit do; otherwise very large values would look different from the rest.
    if (n < 0)
        return name + QLatin1Char(' ') + FormatFloat(pattern, value);
    QString out;
    out.reserve(name.size() + 2 + n + unit.size());
    out.append(name).append(QLatin1Char(' ')).append(QStringView(digits, n)).append(QLatin1Char(' ')).append(unit);
    return out;
}

QString designation_cell(const OhneRow& r, const TextById& text)
{
    if (r.LK == ek::Force || r.LK == ek::Pipe)
        return with_amount(r.Text01, r.Kraft1, 2, QLatin1String("kN"), QStringLiteral("0.00 kN"));
    if (r.LK == ek::EccentricForce) {
        // With a lever arm the moment is shown instead of the force: Kraft2 of 2 kN and XL1 of 500
        // mm give "1.000 kNm". Without one the row shows the plain force.
        if (r.XL1 > 0)
            return with_amount(r.Text01, r.Kraft2 * r.XL1 * 0.001, 3, QLatin1String("kNm"), QStringLiteral("0.000 kNm"));
        return with_amount(r.Text01, r.Kraft2, 2, QLatin1String("kN"), QStringLiteral("0.00 kN"));
    }
    // The pipe clamp's support element and joints carry the program's label.
    return stored_name_shown(r.Text01, text);
}

// Rows of kind "NC7" show the code "MS" in this column; the true code still stands in the LK
// column. Kinds not named here leave the cell empty.
QString bracket_cell(const QString& lk)
{
    if (lk == ek::Cantilever || lk == ek::AngleBracket || lk == ek::OldRail)
        return lk;
    if (lk == ek::Rail)
        return ek::OldRail;
    return {};
}

// An empty W04 gives an empty cell, which keeps it apart from a stored direction 0. A pipe without
// a label record counts as direction 1; otherwise the direction is the first field of XYPos.
QString label_direction_cell(const OhneRow& r)
{
    if (r.LK == ek::Force)
        return r.W04_empty ? QString() : number_text(r.W04);
    if (r.LK == ek::Pipe)
        return r.XYPos.isEmpty() ? QStringLiteral("1") : extract_field(r.XYPos, 0);
    return {};
}

}  // namespace

ElementListCells element_list_cells(const OhneRow& r, bool portal, const TextById& text)
{
    QString x;
    if (portal) {
        // The fraction is cut before the shift, so 1234.7 shows as 1734 in a portal, whereas the
        // other branch shows the fraction.
        const double shown = std::trunc(r.X1) + 500;
        x = fixed_text(shown, 0);
        if (x.isNull())
            x = FormatFloat(QStringLiteral("0"), shown);
    } else {
        x = number_text(r.X1);
    }
    // The order of the entries is the column order of the grid, so a value may not change its
    // place here alone.
    return {std::move(x),
            number_text(r.Y1),
            r.LN,
            bracket_cell(r.LK),
            translated_part(r.Bauteil, text),
            designation_cell(r, text),
            r.ZN,
            r.LK,
            number_text(r.Richtung),
            r.Text02,
            stored_name_shown(r.Kurzzeichen, text),
            QString::number(r.ID),
            label_direction_cell(r)};
}

LoadSums sum_loads(const std::vector<OhneRow>& rows)
{
    LoadSums s;
    for (const OhneRow& r : rows) {
        // The direction only picks the sum a force goes into, not its sign: forces of directions 0
        // and 1 add up and do not cancel each other.
        const int dir = int(r.Richtung);
        if (r.LK == ek::Force && (dir == 0 || dir == 1)) {
            s.A += r.Kraft1;
            s.B += r.Kraft1;
        } else if (r.LK == ek::Force && (dir == 2 || dir == 3)) {
            s.C += r.Kraft1;
        } else if (r.LK == ek::EccentricForce) {
            s.C += r.Kraft2;
        } else if (r.LK == ek::Pipe) {
            s.A += r.Kraft1;
            s.B += r.Kraft1;
        } else if (r.LK == ek::DistributedLoad) {
            // Kraft1 is a load per metre and XL1 a length in mm: 2 kN/m over 1500 mm add 3 kN. B
            // is left alone, as it holds point loads only.
            s.A += r.Kraft1 * r.XL1 * 0.001;
        } else if (r.LK == ek::Duct) {
            // Mass per metre times gravity gives N/m, the first 0.001 makes it kN/m and the second
            // turns W08 from mm into m: 20 kg/m over 2000 mm add 0.3924 kN.
            s.A += r.W01 * 9.81 * 0.001 * r.W08 * 0.001;
        }
    }
    return s;
}

QString load_sum_text(int konstruk, const LoadSums& s, const TextById& text)
{
    if (konstruk < 0)
        return {};
    // Only orientation 0 shows the sum with distributed loads and ducts; the others show point
    // loads alone.
    const double fy = konstruk == 0 ? s.A : s.B;
    return text(392) + QStringLiteral(": Fx=") + FormatFloat(QStringLiteral("0.00 kN"), s.C)
           + FormatFloat(QStringLiteral(" Fy=0.00 kN"), fy);
}

QString element_list_status(int konstruk, bool kind_chosen, bool right_wall_to_come,
                            const std::vector<OhneRow>& rows, const TextById& text, bool fire_case)
{
    if (rows.empty() && !kind_chosen)
        return text(1202);
    // Compares with the German name as stored, not with the translated text, so the test works in
    // every language.
    const auto has = [&rows](const char* part) {
        return std::any_of(rows.begin(), rows.end(),
                           [part](const OhneRow& r) { return r.LK == ek::Building && r.Bauteil == QLatin1String(part); });
    };
    // Comes before the fire case hint, so a missing right wall is reported first when both apply.
    if (right_wall_to_come && konstruk == 0 && has("Wand links") && !has("Wand rechts"))
        return text(1460);
    const bool member = std::any_of(rows.begin(), rows.end(),
                                    [](const OhneRow& r) { return ek::is_spanning_member(r.LK); });
    if (fire_case && kind_chosen && konstruk == 0 && !member)
        return text(1721).arg(text(230), text(185));
    return load_sum_text(konstruk, sum_loads(rows), text);
}

namespace {

double load_offset(const OhneRow& r)
{
    return r.W21_empty ? r.W17 : r.W21;
}

// The load must carry 9999 in W15 and lie less than 105 mm from the cantilever's middle height: Y
// 950 and XL2 100 give 1000, so W18 may lie between 895 and 1105, both ends excluded. Its offset
// must point to the side of the direction, where 0 fits both sides.
bool hangs_on_cantilever(const OhneRow& bracket, const OhneRow& load)
{
    if (load.W15 != 9999)
        return false;
    const int e = int(bracket.Richtung);
    const double h = bracket.Y + bracket.XL2 / 2;
    const double v = load_offset(load), w = load.W18;
    return h - 105 < w && w < h + 105 && ((e == 0 && v >= 0) || (e == 1 && v <= 0));
}

bool hangs_on_angle(const OhneRow& bracket, const OhneRow& load, int k)
{
    static const int sizes[] = {100, 150, 200, 230, 320, 550};
    const int code = int(load.W15);
    // 9999, which the cantilever test asks for, is not in this list, so a load can meet only one
    // of the two tests.
    if (std::find(std::begin(sizes), std::end(sizes), code) == std::end(sizes))
        return false;
    const int e = int(bracket.Richtung);
    const double h = bracket.Y;
    const double v = load_offset(load), w = load.W18;
    if (!(h - 105 < w && w < h + 105))
        return false;
    const bool low = e == 0 || e == 1, high = e == 2 || e == 3;
    // The side on which a load belongs to the bracket swaps between k 1 and 2, and again between
    // directions 0, 1 and 2, 3. With k 2 and direction 0 an offset of 30 belongs to it, with k 1
    // it does not. An offset of 0 fits each of these cases.
    return (k == 2 && low && v >= 0) || (k == 2 && high && v <= 0) || (k == 1 && low && v <= 0)
           || (k == 1 && high && v >= 0);
}

}  // namespace

// Only brackets pull other rows along, and only for k above 0; otherwise the marked set comes back
// unchanged.
std::set<int> rows_to_delete(const std::vector<OhneRow>& rows, const std::set<int>& marked, int k)
{
    std::set<int> out = marked;
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i) {
        // The set is asked anew for each row, so a row added further down the list is examined in
        // its turn as well.
        if (!out.count(i))
            continue;
        const OhneRow& b = rows[size_t(i)];
        const int e = int(b.Richtung);
        const bool cantilever = b.LK == ek::Cantilever && (e == 0 || e == 1) && k > 0;
        const bool angle = b.LK == ek::AngleBracket && e >= 0 && e <= 3 && k > 0;
        if (!cantilever && !angle)
            continue;
        for (int j = 0; j < n; ++j) {
            const OhneRow& load = rows[size_t(j)];
            if ((cantilever && hangs_on_cantilever(b, load)) || (angle && hangs_on_angle(b, load, k)))
                out.insert(j);
        }
    }
    return out;
}

QString pipe_label_with_direction(const QString& xypos, int direction)
{
    // Only the first character is replaced, so the stored direction must be a single digit:
    // "0;12;5;" with direction 1 becomes "1;12;5;".
    const QString rest = xypos.isEmpty() ? QStringLiteral(";0;0;") : xypos.mid(1);
    return FormatFloat(QStringLiteral("0"), direction) + rest;
}
