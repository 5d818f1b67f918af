/*
 * Holds the checks and conversions behind the dialogs for fixings, bearings, moments, distributed
 * loads and steel profiles. The functions take typed texts, numbers or the present rows and return
 * a verdict, a message number or a value; they change no row, so acting on the result is up to the
 * caller. Typed text is read in two ways: typed_value reports unreadable input, while strict
 * leaves it to StrToFloat.
 */
#include "PointDialogs.h"

#include "ElementKind.h"
#include "NumberRoutines.h"
#include "NumberRule.h"
#include "PointLoad.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace ek = element_kind;

PointRefusal check_point_fixing(const std::vector<OhneRow>& rows, int x, bool holders, int changed_id)
{
    const QString& carrier = holders ? ek::BeamProfile : ek::Rail;
    // The carrier's XL1 is in metres and x in mm, hence the factor 1000 below. If several carriers
    // exist, the last one counts.
    double length = 0;
    for (const OhneRow& r : rows)
        if (r.LK == carrier)
            length = r.XL1;
    // Without a carrier the length is 0, so each x above 0 is refused here.
    if (x > 1000 * length)
        return PointRefusal::NoCarrier;
    // Without a carrier (x 0 only) there is no end to keep clear of.
    const int end = int(std::trunc(1000 * length));
    if (length > 0 && (x < kFixingEndClearance || x > end - kFixingEndClearance))
        return PointRefusal::NearCarrierEnd;
    for (const OhneRow& r : rows) {
        // A row being changed must not block its own place; an ID of 0 means a new row, which is
        // compared with all others.
        if (changed_id != 0 && r.ID == changed_id)
            continue;
        const bool blocks = r.LK == ek::FixedEnd || r.LK == ek::FloatingBearing || r.LK == ek::FixedBearing
                            || r.LK == ek::Anchor || (holders && r.LK == ek::ProfileHolder);
        // Stored positions are cut to whole mm: 1200.7 occupies 1200.
        if (blocks && int(std::trunc(r.X)) == x)
            return PointRefusal::Occupied;
    }
    return PointRefusal::None;
}

bool bearing_position_taken(const std::vector<OhneRow>& rows, int konstruk, int position, int changed_id)
{
    for (const OhneRow& r : rows) {
        if (changed_id != 0 && r.ID == changed_id)
            continue;
        // Bearings are compared along X for orientation 0 and along Y otherwise, without cutting
        // the fraction: 1200.5 does not occupy 1200.
        const double p = konstruk == 0 ? r.X : r.Y;
        if (p == position && (r.LK == ek::FixedEnd || r.LK == ek::FloatingBearing || r.LK == ek::FixedBearing))
            return true;
    }
    return false;
}

BearingCode bearing_of_code(int code)
{
    // 10 and above mean a fixed bearing, and a last digit of 1 sets the final value to 1: code 11
    // gives fixed and 1, code 0 floating and 0.
    const bool fixed = code >= 10;
    return {fixed ? ek::FixedBearing : ek::FloatingBearing,
            fixed ? QStringLiteral("Festlager") : QStringLiteral("Loslager"), code % 10 == 1 ? 1 : 0};
}

MomentRowKind moment_row_kind(const MomentInput& in)
{
    if ((in.P == 0 || in.a == 0) && in.M != 0)
        return MomentRowKind::Moment;
    // The first test has taken the cases where P or a is 0, so here both are set. P and a without
    // M end in None, so M has to be worked out beforehand.
    if ((in.P != 0 || in.a != 0) && in.M != 0)
        return MomentRowKind::EccentricMoment;
    if (in.P != 0 && in.a == 0 && in.M == 0)
        return MomentRowKind::HorizontalForce;
    return MomentRowKind::None;
}

std::optional<double> typed_value(const QString& text)
{
    const QString t = text.trimmed();
    // A lone sign counts as 0, so a number whose typing has just begun is not refused.
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+"))
        return 0.0;
    double v = 0;
    if (!read_typed_number(t, v))
        return std::nullopt;
    return v;
}

double moment_of(double P, double a)
{
    return P * a / 1000;
}

double force_of(double M, double a)
{
    // Without a lever arm no force can be derived; 0 avoids the division by zero.
    return a == 0 ? 0 : M * 1000 / a;
}

namespace {
double strict(const QString& text)
{
    return text.isEmpty() ? 0 : StrToFloat(text);
}
}  // namespace

DistributedLoadCheck check_distributed_load(const DistributedLoadInput& in)
{
    DistributedLoadCheck c;
    const bool portal = in.portal_from_ceiling || in.portal_on_floor;
    if (in.konstruk == 0 && !portal) {
        const double x = strict(in.x);
        // An empty width sets the end to 0, so the end test compares no real load end then.
        const double e = in.b.isEmpty() ? 0 : x + strict(in.b);
        if (x < 0 || e > in.member_end)
            c.message = 353;
    } else if (in.konstruk == 0) {
        double x = 0, e = 0;
        if (!in.x.isEmpty()) {
            x = strict(in.x);
            e = x + strict(in.b);
        }
        // The usable width starts 8 mm inside each post line: a span of 3000 gives 1008 to 3992.
        const double L = 1008, R = in.portal_span + 1000 - 8;
        const double y = strict(in.y);
        // From the ceiling y is measured downwards: ceiling 3000 and y 500 give height 2500.
        const double u = in.portal_from_ceiling ? in.ceiling_y - y : y;
        // A beam at 2000 with a profile of 100 takes loads from 1900 to 2200. If several levels
        // fit, the highest index wins.
        for (int i = 0; i < 3; ++i)
            if (in.level_exists[i] && in.level_height[i] - 100 <= u
                && u <= in.level_height[i] + in.level_profile[i] + 100)
                c.level = i + 1;
        if (x < L || e > R || c.level == 0) {
            // 1094 is given only when the height alone is wrong; a start from 1000 to 1008 has a
            // message of its own.
            if (c.level == 0 && L < x && e < R)
                c.message = 1094;
            else if (x >= 1000 && x <= 1008)
                c.message = 1;
            else
                c.message = 353;
        }
    }
    if (in.limited_member) {
        c.limit = in.customer_edition ? 20 : 50;
        const double F = strict(in.F);
        // A force equal to the limit still passes.
        c.over_limit = F > c.limit && in.konstruk == 0 && !in.fire;
    }
    return c;
}

bool limited_member_present(const std::vector<OhneRow>& rows)
{
    const CarrierCatalogue& cat = CarrierCatalogue::standard();
    const QString frame = cat.frameProfilePrefix.left(5), firm = cat.slideBeamPrefix.left(5);
    for (const OhneRow& r : rows) {
        if (r.LK == ek::Rail || r.LK == ek::SteelProfile)
            return true;
        if (r.LK == ek::BeamProfile && (r.Bauteil.left(5) == frame || r.Bauteil.left(5) == firm))
            return true;
    }
    return false;
}

const SteelSeries* steel_series(int mode)
{
    // Static, so the returned pointer stays valid and the caller must not free it.
    static const SteelSeries series[] = {
        {"select * from I10251_10", " DIN 1025 -1", false, 0}, {"select * from I10252_10", " DIN 1025 -2", false, 1},
        {"select * from I10255_10", " DIN 1025 -5", false, 2}, {"select * from u1026_10", " DIN 1026", true, 3},
        {"select * from I10253_10", " DIN 1025 -3", false, 4}};
    switch (mode) {
    case 531: return &series[0];
    case 532: return &series[1];
    case 533: return &series[2];
    case 534: return &series[3];
    case 529: return &series[4];
    default: return nullptr;
    }
}

int proposed_profile_length(int left_wall, int right_wall)
{
    const int d = right_wall - left_wall;
    // Equal or swapped walls give the default of 1000.
    return d > 0 ? d : 1000;
}

int hot_design_temperature(int item, const QString& item_text, const QString& free_text)
{
    if (item > 12) {
        const QString t = free_text.size() < 2 ? QStringLiteral("80") : free_text;
        // A single character counts as not filled in: "9" gives 80. Longer input is held within 80
        // to 600, so "650" gives 600; a listed item is taken without these bounds.
        return std::clamp(int(parse_number(t)), 80, 600);
    }
    return int(std::trunc(parse_number(item_text)));
}
