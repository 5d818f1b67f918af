/*
 * Evaluates the rules of a recalculation on plain rows and numbers, without state kept between
 * calls. Most functions walk the element or support rows once, collecting the last match or the
 * extremes, and judge the result after the loop. The deflection list is handled apart: all
 * result_positions overloads end in one routine that searches the extremes in numbers and formats
 * their positions once at the end. That search alternates between runs of lines held as numbers
 * and single lines read through the view.
 */
#include "RecalcRules.h"

#include "CalcTables.h"
#include "ElementKindIs.h"
#include "FireReduction.h"
#include "FrameParts.h"
#include "NumberRoutines.h"
#include "PointLoad.h"
#include "StaticsNumbers.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

// Trimming comes first, so a field of blanks also counts as empty and does not reach StrToFloat.
double list_field(const QString& line, int n)
{
    const QString f = extract_field(line, n).trimmed();
    return f.isEmpty() ? 0.0 : StrToFloat(f);
}

double allowable_yield_stress(double fy, int gammaMTag, int gammaFTag, bool fireOn, int fireItem,
                              double fireTemperature)
{
    if (fireOn) {
        // The durations give 235 N/mm2 times the yield factor at the standard
        // fire's temperature after 30, 60, 90 and 120 minutes.
        switch (fireItem) {
        // Each constant is 235 times a yield factor, here 235 * 0.089 = 20.915.
        case 3: return 20.915;
        case 4: return 11.9615;
        case 5: return 9.118;
        case 6: return 7.097;
        default: return steel_strength_factor(fireTemperature) * 235.0;
        }
    }
    // The tags hold hundredths: fy = 235 with tags 110 and 150 gives 235 / 1.1 / 1.5 = 142.4
    // N/mm2. Both must be above 0, as they become divisors.
    const double gammaM = gammaMTag / 100.0;
    const double gammaF = gammaFTag / 100.0;
    return fy / gammaM / gammaF;
}

BracketArm angle_bracket_arm(const std::vector<ElementLine>& rows, const CarrierCatalogue& catalogue)
{
    BracketArm arm;
    for (const ElementLine& r : rows) {
        if (r.LK != QLatin1String("WK"))
            continue;
        // The five sizes that carry a rail-end piece.
        const int size = catalogue.angle_bracket_size(r.Bauteil);
        // Smaller sizes leave the result untouched, so a later small bracket does not undo one
        // found before it.
        if (size < 4)
            continue;
        // Sizes 7 and up take the large rail-end piece with 42 mm height, sizes 4 to 6 the small
        // one with 25 mm.
        const bool large = size >= 7;
        const int length = int(CarrierCatalogue::angle_bracket_arm(size));
        arm.found = true;
        arm.ax2 = QString::number(length);
        arm.armLimit = length;
        arm.railSuffix = QStringLiteral(" - ") + (large ? catalogue.largeBracketRail : catalogue.smallBracketRail);
        arm.railHeight = large ? QStringLiteral("42") : QStringLiteral("25");
    }
    return arm;
}

bool is_load_element(const QString& lk)
{
    for (const char* kind : {"KF", "RR", "LKA", "MO", "MOK", "QK"})
        if (lk == QLatin1String(kind))
            return true;
    return false;
}

// Both ends belong to the arm: X = 0 and X = armLimit pass. The returned pointer leads into rows
// and is valid only as long as that vector lives unchanged.
const ElementLine* element_outside_arm(const std::vector<ElementLine>& rows, double armLimit)
{
    for (const ElementLine& r : rows)
        if ((r.X < 0 || r.X > armLimit) && r.LK != QLatin1String("WD") && !is_load_element(r.LK))
            return &r;
    return nullptr;
}

// One carrying member anywhere among the rows settles the answer as false, however many brackets
// were counted before it.
bool angle_brackets_without_member(const std::vector<ElementLine>& rows)
{
    int brackets = 0;
    for (const ElementLine& r : rows) {
        if (kind_is(r.LK, "NC7") || kind_is(r.LK, "NC") || kind_is(r.LK, "MS") || kind_is(r.LK, "1025")
            || kind_is(r.LK, "SOT") || kind_is(r.LK, "STF") || kind_is(r.LK, "AK"))
            return false;
        brackets += kind_is(r.LK, "WK");
    }
    return brackets >= 2;
}

PortalMemberRefusal portal_member_refusal(const std::vector<PortalMemberLine>& rows)
{
    // The ceiling is looked up in a pass of its own, since its row may follow the members that are
    // judged against it. Rows with Y of 0 or less do not replace the default.
    double ceilingY = 5000;
    for (const PortalMemberLine& r : rows)
        if (kind_is(r.LK, "WD") && r.Bauteil == QLatin1String("Decke") && r.Y > 0)
            ceilingY = r.Y;
    for (const PortalMemberLine& r : rows) {
        const bool post = kind_is(r.LK, "TP_V1") || kind_is(r.LK, "TP_V2");
        const bool level = kind_is(r.LK, "TP_E1") || kind_is(r.LK, "TP_E2") || kind_is(r.LK, "TP_E3");
        if (!post && !level)
            continue;
        // mid(3) drops the "TP_" prefix, so "TP_V1" is reported as "V1".
        PortalMemberRefusal f{PortalMemberFault::None, r.LK.mid(3), r.Bauteil, r.Y, r.Richtung};
        const bool profile = frame_parts::is_frame_profile(r.Bauteil)
                             && !(post && r.Bauteil == frame_parts::kProfile8030);
        // The order decides which fault is reported when a member has several. The level test also
        // needs the orientation test before it: it takes anything other than 1 as standing on the
        // floor.
        if (!profile)
            f.fault = PortalMemberFault::UnknownProfile;
        else if (r.Richtung != 0 && r.Richtung != 1)
            f.fault = PortalMemberFault::Orientation;
        else if (level && (r.Richtung == 1 ? r.Y >= ceilingY : r.Y <= 0))
            f.fault = PortalMemberFault::LevelAtFixing;
        if (f.fault != PortalMemberFault::None)
            return f;
    }
    return {};
}

// Compares the outermost supports with the quarter points of the rail. On a 3000 mm rail the first
// support must lie at 750 mm or less and the last at 2250 mm or more. Without any support the
// start values 6000 and 0 make the rule fail.
FireSupportRule fire_support_rule(const std::vector<ElementLine>& rows)
{
    FireSupportRule f;
    for (const ElementLine& r : rows) {
        if (kind_is(r.LK, "NC7"))
            f.railLength = trunc_int(r.XL1 * 1000.0);
        if (kind_is(r.LK, "WK") || kind_is(r.LK, "GW") || kind_is(r.LK, "SMD") || kind_is(r.LK, "FL")
            || kind_is(r.LK, "LL")) {
            const int x = trunc_int(r.X1);
            f.smallest = std::min(f.smallest, x);
            f.largest = std::max(f.largest, x);
        }
    }
    const int q1 = trunc_int(f.railLength * 0.25);
    const int q3 = trunc_int(f.railLength * 0.75);
    f.fails = f.smallest > q1 || f.largest < q3;
    return f;
}

AnchorEdgeCheck check_anchor_edges(const std::vector<ElementLine>& rows, const CarrierCatalogue& catalogue)
{
    AnchorEdgeCheck a;
    const QString frame80 = catalogue.frameBeamProfiles[0];
    const QString frame100 = catalogue.frameBeamProfiles[2];
    for (const ElementLine& r : rows) {
        // The 100 profile counts as a rail by its designation alone, the 80 profile only in an
        // "STF" row. The last match sets the length.
        const bool rail = kind_is(r.LK, "NC7") || (kind_is(r.LK, "STF") && r.Bauteil == frame80)
            || r.Bauteil == frame100;
        if (rail)
            a.railLength = trunc_int(r.XL1 * 1000.0);
        if (kind_is(r.LK, "BA") || kind_is(r.LK, "PrHa")) {
            const int p = trunc_int(r.X);
            a.smallest = std::min(a.smallest, p);
            a.largest = std::max(a.largest, p);
            ++a.count;
        }
    }
    // On a 2000 mm rail anchors from 45 to 1955 mm pass, both limits included. Without anchors the
    // start values 100 and 0 pass on any rail of at least 45 mm, so count is needed to tell that
    // case.
    a.edgeOk = a.smallest >= 45 && a.railLength - 45 >= a.largest;
    return a;
}

SupportLimitResult check_support_limits(const std::vector<AbschnRow>& rows, bool standardEdition,
                                        bool customerEdition)
{
    SupportLimitResult r;
    for (const AbschnRow& row : rows) {
        if (row.LK != QLatin1String("FL") && row.LK != QLatin1String("LL"))
            continue;
        const double X3 = val(row.X3);
        const double Fx = val(row.Fx);
        // Fy and Fx are maximised separately and may come from different rows. A breaching row
        // contributes both of its values, also the one within the limit.
        if (standardEdition && (X3 > 30 || Fx > 30)) {
            r.kind = 1;
            r.Fy = std::max(r.Fy, X3);
            r.Fx = std::max(r.Fx, Fx);
            r.showButton58 = true;
        }
        // Runs after the standard test, so with both flags set the customer edition decides: a
        // force above 30 is also above 10, and kind ends at 2.
        if (customerEdition && (X3 > 10 || Fx > 10)) {
            r.kind = 2;
            r.Fy = std::max(r.Fy, X3);
            r.Fx = std::max(r.Fx, Fx);
            r.hideButton58 = true;
        }
    }
    if (r.kind == 0)
        return r;
    const double L = r.kind == 1 ? 30 : 10;
    const QString lim = r.kind == 1 ? QStringLiteral("kN > 30kN") : QStringLiteral("kN > 10kN");
    const QString fy = FormatFloat(QStringLiteral("0.00"), r.Fy);
    const QString fx = FormatFloat(QStringLiteral("0.00"), r.Fx);
    // Once kind is set at least one maximum exceeds L, so one of the three branches applies. In
    // the customer edition, rows with Fy 12 / Fx 4 and Fy 6 / Fx 11 give 12 and 11, and both are
    // named.
    if (r.Fy > L && r.Fx <= L)
        r.detail = QStringLiteral("Fy = ") + fy + lim + QStringLiteral(" \n");
    else if (r.Fy <= L && r.Fx > L)
        r.detail = QStringLiteral("Fx = ") + fx + lim + QStringLiteral(" \n");
    else if (r.Fy > L && r.Fx > L)
        r.detail = QStringLiteral("Fy = ") + fy + lim + QStringLiteral(" / Fx = ") + fx + lim + QStringLiteral(" \n");
    return r;
}

ResultPositions result_positions(const QStringList& lines, int c, double ceilingY, const QString& memberCode,
                                 const QString& prefix)
{
    return result_positions(DeflectionListView(lines), c, ceilingY, memberCode, prefix);
}

namespace {
// The extremes of the deflection and the moment over the list, each with
// the x of the line that last set it.
struct ResultExtremes {
    double maxD = -1000, minD = 1000, maxM = -1000, minM = 1000;
    double xDL1 = 0, xDL2 = 0, xBL1 = 0, xBL2 = 0;
    // These flags tell an extreme found at x = 0 from one that no line has set.
    bool hasDL1 = false, hasDL2 = false, hasBL1 = false, hasBL2 = false;
};

// Takes one line into the extremes. The comparisons are strict, so among equal values the first
// line keeps its x. For the member "SMD" moments count only beyond x = 59, while deflections count
// everywhere.
template <bool Smd>
inline void result_extremes_take(ResultExtremes& e, double x, double d, double m)
{
    if (d > e.maxD) {
        e.maxD = d;
        e.xDL1 = x;
        e.hasDL1 = true;
    }
    if (d < e.minD) {
        e.minD = d;
        e.xDL2 = x;
        e.hasDL2 = true;
    }
    if (!Smd || x > 59) {
        if (m > e.maxM) {
            e.maxM = m;
            e.xBL1 = x;
            e.hasBL1 = true;
        }
        if (m < e.minM) {
            e.minM = m;
            e.xBL2 = x;
            e.hasBL2 = true;
        }
    }
}

// The lines from i on that the list made from numbers, up to the first
// set as text; where that one stands. A line made from numbers has no
// marker after its moment.
template <bool Smd>
int result_extremes_of_numbers(const TStrings& list, int i, int n, ResultExtremes& extremes)
{
    // Kept local, so that the loop holds them apart from the list.
    ResultExtremes e = extremes;
    // Returns the index of the first line set as text, or n when the numbers reach the end of the
    // list.
    i = list.readNumberLines(i, n, [&e](int, const TCarriedNumbers& numbers) {
        const DeflectionLineFields f = deflection_line_fields(numbers.values);
        result_extremes_take<Smd>(e, f.x, f.yTotal, f.moment);
    });
    // Handed back so that the following text line and the next run continue from these extremes.
    extremes = e;
    return i;
}

// The lines as the view reads them; a line of the list made from numbers
// is read from its numbers directly, as the view would read it.
template <bool Smd>
ResultExtremes result_extremes_of(const DeflectionListView& lines, const TStrings* list)
{
    ResultExtremes e;
    const int n = lines.size();
    for (int i = 0; i < n; ++i) {
        if (list) {
            // Moves i past the numeric lines; the text line it stops at is read below, then the
            // loop looks for the next run. The check against n keeps the view from being read past
            // its end.
            i = result_extremes_of_numbers<Smd>(*list, i, n, e);
            if (i == n)
                break;
        }
        const double x = lines.list_value(i, 0);
        const double d = lines.list_value(i, 2);
        // A line marked "*" counts with moment 0 but with its real deflection. Its 0 can therefore
        // become the smallest moment when all others are positive.
        const double m = lines.field_is(i, 5, QLatin1StringView("*")) ? 0.0 : lines.list_value(i, 4);
        result_extremes_take<Smd>(e, x, d, m);
    }
    return e;
}

ResultPositions result_positions_of(const DeflectionListView& lines, const TStrings* list, int c, double ceilingY,
                                    const QString& memberCode, const QString& prefix)
{
    ResultPositions p;
    const bool smd = memberCode == QLatin1String("SMD");
    const ResultExtremes e = smd ? result_extremes_of<true>(lines, list) : result_extremes_of<false>(lines, list);
    // The positions are shown from the ceiling or from the start; their
    // texts are made once, for the lines that set the extremes last.
    const auto shown = [&](bool has, double x) {
        if (!has)
            return prefix + QStringLiteral("0 mm");
        // For c = 1 the distance is measured down from the ceiling: with ceilingY = 2500 an x of
        // 700 is shown as 1800 mm.
        const double at = c == 1 ? ceilingY - x : x;
        return prefix + FormatFloat(QStringLiteral("0 mm"), at);
    };
    p.DL1 = shown(e.hasDL1, e.xDL1);
    p.DL2 = shown(e.hasDL2, e.xDL2);
    p.BL1 = shown(e.hasBL1, e.xBL1);
    p.BL2 = shown(e.hasBL2, e.xBL2);
    // Left without a value for other members, or when no line set the extreme, so the caller can
    // tell that from a moment of 0.
    if (smd && e.hasBL1)
        p.maxM = FormatFloat(QStringLiteral("0.0"), e.maxM);
    if (smd && e.hasBL2)
        p.minM = FormatFloat(QStringLiteral("0.0"), e.minM);
    return p;
}
}  // namespace

ResultPositions result_positions(const DeflectionListView& lines, int c, double ceilingY, const QString& memberCode,
                                 const QString& prefix)
{
    // With a null list every line goes through the view, including those that were made from
    // numbers.
    return result_positions_of(lines, nullptr, c, ceilingY, memberCode, prefix);
}

ResultPositions result_positions(const TStrings& lines, int c, double ceilingY, const QString& memberCode,
                                 const QString& prefix)
{
    return result_positions_of(DeflectionListView(lines), &lines, c, ceilingY, memberCode, prefix);
}
