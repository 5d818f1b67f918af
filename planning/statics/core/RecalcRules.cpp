#include "RecalcRules.h"

#include "CalcTables.h"
#include "FireReduction.h"
#include "NumberRoutines.h"
#include "PointLoad.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {
int trunc_int(double v)
{
    return int(std::trunc(v));
}

// Whether an element's kind is the literal, as QString == QLatin1String
// tells it, without a library call for each of the many kinds of the same
// length that are not.
template <std::size_t N>
bool kind_is(const QString& kind, const char (&literal)[N])
{
    if (kind.size() != qsizetype(N - 1))
        return false;
    const QChar* d = kind.constData();
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (d[i].unicode() != static_cast<unsigned char>(literal[i]))
            return false;
    return true;
}
}  // namespace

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
        case 3: return 20.915;
        case 4: return 11.9615;
        case 5: return 9.118;
        case 6: return 7.097;
        default: return steel_strength_factor(fireTemperature) * 235.0;
        }
    }
    const double gammaM = gammaMTag / 100.0;
    const double gammaF = gammaFTag / 100.0;
    return fy / gammaM / gammaF;
}

BracketArm angle_bracket_arm(const std::vector<ElementLine>& rows, const CarrierCatalogue& catalogue)
{
    struct Size {
        QString designation;
        const char* ax2;
        int limit;
        bool large;
        const char* height;
    };
    const Size sizes[] = {
        {QStringLiteral("WK 300/200"), "300", 330, false, "25"},
        {QStringLiteral("WK 200/300"), "200", 200, false, "25"},
        {QStringLiteral("WK 550/350"), "550", 550, false, "25"},
        {catalogue.angle_bracket(7), "725", 725, true, "42"},
        {catalogue.angle_bracket(8), "880", 880, true, "42"},
    };
    BracketArm arm;
    for (const ElementLine& r : rows) {
        if (r.LK != QLatin1String("WK"))
            continue;
        for (const Size& s : sizes) {
            if (r.Bauteil != s.designation)
                continue;
            arm.found = true;
            arm.ax2 = QLatin1String(s.ax2);
            arm.armLimit = s.limit;
            arm.railSuffix = QStringLiteral(" - ") + (s.large ? catalogue.largeBracketRail : catalogue.smallBracketRail);
            arm.railHeight = QLatin1String(s.height);
        }
    }
    return arm;
}

bool element_outside_arm(const std::vector<ElementLine>& rows, double armLimit)
{
    for (const ElementLine& r : rows)
        if ((r.X < 0 || r.X > armLimit) && r.LK != QLatin1String("WD"))
            return true;
    return false;
}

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
        if (standardEdition && (X3 > 30 || Fx > 30)) {
            r.kind = 1;
            r.Fy = std::max(r.Fy, X3);
            r.Fx = std::max(r.Fx, Fx);
            r.showButton58 = true;
        }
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
// The lines as the view reads them; a line of the list made from numbers
// is read from its numbers directly, as the view would read it.
ResultPositions result_positions_of(const DeflectionListView& lines, const TStrings* list, int c, double ceilingY,
                                    const QString& memberCode, const QString& prefix)
{
    ResultPositions p;
    double maxD = -1000, minD = 1000, maxM = -1000, minM = 1000;
    const bool smd = memberCode == QLatin1String("SMD");
    // Where each extreme was last set (its texts are made once at the end).
    std::optional<double> atDL1, atDL2, atBL1, atBL2;
    const int n = lines.size();
    for (int i = 0; i < n; ++i) {
        double x, d, m;
        if (const auto* numbers = list ? list->Numbers(i) : nullptr) {
            // A line made from numbers has no marker after its moment.
            const DeflectionLineFields f = deflection_line_fields(*numbers);
            x = f.x;
            d = f.yTotal;
            m = f.moment;
        } else {
            x = lines.list_value(i, 0);
            d = lines.list_value(i, 2);
            m = lines.field_is(i, 5, QLatin1StringView("*")) ? 0.0 : lines.list_value(i, 4);
        }
        const double at = c == 1 ? ceilingY - x : x;
        if (d > maxD) {
            maxD = d;
            atDL1 = at;
        }
        if (d < minD) {
            minD = d;
            atDL2 = at;
        }
        if (!smd || x > 59) {
            if (m > maxM) {
                maxM = m;
                atBL1 = at;
            }
            if (m < minM) {
                minM = m;
                atBL2 = at;
            }
        }
    }
    const auto shown = [&](const std::optional<double>& at) {
        return at ? prefix + FormatFloat(QStringLiteral("0 mm"), *at) : prefix + QStringLiteral("0 mm");
    };
    p.DL1 = shown(atDL1);
    p.DL2 = shown(atDL2);
    p.BL1 = shown(atBL1);
    p.BL2 = shown(atBL2);
    if (smd && atBL1)
        p.maxM = FormatFloat(QStringLiteral("0.0"), maxM);
    if (smd && atBL2)
        p.minM = FormatFloat(QStringLiteral("0.0"), minM);
    return p;
}
}  // namespace

ResultPositions result_positions(const DeflectionListView& lines, int c, double ceilingY, const QString& memberCode,
                                 const QString& prefix)
{
    return result_positions_of(lines, nullptr, c, ceilingY, memberCode, prefix);
}

ResultPositions result_positions(const TStrings& lines, int c, double ceilingY, const QString& memberCode,
                                 const QString& prefix)
{
    return result_positions_of(DeflectionListView(lines), &lines, c, ceilingY, memberCode, prefix);
}
