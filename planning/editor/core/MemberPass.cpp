/*
 * Collects building, member and drawing extents from the rows in one walk. For each row
 * member_pass first takes over new base positions, then lets member_row and building_body write
 * into the shared result, then widens the extents. Later rows overwrite most fields, so row order
 * matters, while first_member_kind and member_order remember how the member began. The yield
 * strength defaults rest on those two and therefore come after the loop. numbering_order works
 * separately on the same rows.
 */
#include "MemberPass.h"

#include "EditorGeometry.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

using F = ElementField;

namespace {
const QStringList kRailKinds = {QStringLiteral("MS"), QStringLiteral("NC"), QStringLiteral("STF"),
                                QStringLiteral("1025")};

// The length o is that of the latest row, while the end t only grows, so a shorter later member
// does not pull it back.
void take_extent(MemberPassResult& r, double x, double o)
{
    r.o = o;
    r.t = std::max(r.t, x + o);
}

void first_member(MemberPassResult& r, const QString& kind)
{
    // Also true for -1, which a WK row leaves behind, so a real member replaces the bracket as
    // first member. Once the order is 1, later calls change nothing.
    if (r.member_order <= 0) {
        r.first_member_kind = kind;
        r.member_order = 1;
    }
}

void building_body(const EditorRow& row, const MemberPassInput& in, MemberPassResult& r)
{
    const QString& b = row.Bauteil;
    const int thickness = row.trunc(F::W08);
    // Each body has its own minimum thickness: a W08 of 5 becomes 10 for the left wall but 40 for
    // the floor.
    if (b == QLatin1String("Wand links")) {
        r.left_wall_x = row.num(F::X);
        r.wall_left_thickness = std::max(thickness, 10);
    } else if (b == QLatin1String("Wand rechts")) {
        r.right_wall_x = row.num(F::X);
        r.wall_right_thickness = std::max(thickness, 20);
    } else if (b == QLatin1String("Decke")) {
        r.ceiling_y = row.num(F::W04);
        r.ceiling_thickness = std::max(thickness, 30);
        // The extent above the member is what remains up to the ceiling: W04 3000 and lage0 1200
        // give 1800. Without a positive lage0 the full height is used.
        r.h = row.num(F::W04) - (in.lage0 > 0 ? in.lage0 : 0);
    } else if (b == QLatin1String("Fussboden")) {
        r.floor_y = row.num(F::W04);
        r.floor_thickness = std::max(thickness, 40);
        r.l = in.lage0 > 0 ? in.lage0 : row.num(F::W04);
    } else if (b == QLatin1String("Sockel-F") || b == QLatin1String("Sockel-D") || b == QLatin1String("Sockel-T")) {
        Plinth p{row.num(F::X), row.num(F::W03), row.num(F::W02), row.num(F::W04), b.back()};
        if (r.plinths.size() < 3)
            r.plinths.push_back(p);
        else
            r.plinths[2] = p;
    }
}

// The two frame profiles that lie on their side when W02 is 1.
bool is_turnable_frame_profile(const QString& name)
{
    return name == QLatin1String("TP T 100/160") || name == QLatin1String("TP T 80/30");
}

// What a member row sets: length, height, designation, family and number.
void member_row(const EditorRow& row, const MemberPassInput& in, MemberPassResult& r, int& number_flag)
{
    const QString& lk = row.LK;
    const double x = row.num(F::X);
    // Reset for each member row, so the tag describes the last one and only an AK row leaves 0 or
    // 2.
    r.member_tag = -1;
    // Only the first bracket counts, and only before any other member: the order becomes -1 at the
    // end of this block, which shuts out further WK rows.
    if (lk == QLatin1String("WK") && r.member_order == 0) {
        r.first_member_kind = QStringLiteral("WK");
        const int dir = row.trunc(F::Richtung);
        const int height = angle_bracket_size(row.Bauteil).height;
        if ((dir == 0 || dir == 2) && height > 0)
            r.o = height;
        if (dir == 0 || dir == 2)
            r.t = std::max(r.t, x + r.o);
        if (in.fire_case)
            r.profile_text = row.Bauteil;
        r.member_order = -1;
    }
    if (lk == QLatin1String("MOK"))
        r.t = std::max(r.t, x + 50);
    if (lk == QLatin1String("AK") || lk == QLatin1String("SOT")) {
        // XL1 is used as it stands here; the rail and RLT rows below multiply it by 1000 to reach
        // millimetres.
        take_extent(r, x, row.num(F::XL1));
        r.u = row.num(F::XL2);
        r.profile_text = row.Bauteil;
        if (lk == QLatin1String("AK"))
            r.member_tag = row.has(F::W04) && row.num(F::W04) == 2 ? 2 : 0;
        if (lk == QLatin1String("SOT")) {
            r.material_code = row.trunc(F::W01);
            r.profile_text += QLatin1Char(' ') + row.Text01;
        }
        r.member_family = QStringLiteral("AK");
        first_member(r, QStringLiteral("AK"));
        // Runs after first_member and replaces the kind even if an earlier row set it. T80 matches
        // none of the defaults at the end of member_pass, so 355 is not overwritten there.
        if (row.Text02 == QLatin1String("TXAK") || row.Text02 == QLatin1String("TXTKO")) {
            r.yield_strength = QStringLiteral("355");
            r.first_member_kind = QStringLiteral("T80");
        }
    }
    if (kRailKinds.contains(lk) || lk == QLatin1String("NC7")) {
        number_flag = 1;
        take_extent(r, x, row.num(F::XL1) * 1000);
        r.u = row.num(F::XL2);
        r.profile_text = row.Bauteil;
        r.member_family = lk == QLatin1String("NC7") ? QStringLiteral("NC7") : QStringLiteral("NC");
        first_member(r, r.member_family);
        if (lk == QLatin1String("STF")) {
            r.yield_strength = QStringLiteral("235");
            if (is_frame_profile_name(r.profile_text)) {
                r.yield_strength = QStringLiteral("355");
                r.first_member_kind = QStringLiteral("T80");
            }
        }
        // The kind NC7 has no default in member_pass either, so a strength given in W02 survives
        // when this row is the first member.
        if (lk == QLatin1String("NC7"))
            r.yield_strength = row.has(F::W02) ? FloatToStr(row.num(F::W02)) : QStringLiteral("235");
    }
    if (lk == QLatin1String("RLT")) {
        number_flag = 0;
        take_extent(r, x, row.num(F::XL1) * 1000);
        r.u = row.trunc(F::XL2);
        r.profile_text = row.Bauteil;
        r.material_code = row.trunc(F::W01);
        r.member_family = QStringLiteral("RLT");
        first_member(r, QStringLiteral("RLT"));
    }
    if (lk == QLatin1String("GW")) {
        number_flag = 0;
        // With another Richtung the row only clears the numbering flag; length and designation
        // stay those of earlier rows.
        if (row.trunc(F::Richtung) == 1) {
            take_extent(r, x, row.num(F::XL1));
            r.u = 0;
            r.profile_text = row.Bauteil;
            first_member(r, QStringLiteral("GW"));
        }
    }
    if (lk == QLatin1String("SMD") && (in.k > 0 || row.trunc(F::Richtung) == 3)) {
        number_flag = 0;
        take_extent(r, x, row.num(F::XL1));
        r.u = 0;
        r.profile_text = row.Bauteil;
        first_member(r, QStringLiteral("SMD"));
    }
    // Replaces the end found so far instead of extending it, on every member row. The drop is
    // truncated first and the halving is integer: clamp_x 1000 and a drop of 305.6 give 1000 + 915
    // / 2 = 1457.
    if (in.pipe_clamp_ceiling)
        r.t = in.clamp_x + (3 * static_cast<int>(std::trunc(in.clamp_ceiling - in.clamp_pipe_y))) / 2;
    const int dir = row.has(F::Richtung) ? row.trunc(F::Richtung) : 0;
    if (lk == QLatin1String("1025")) {
        number_flag = 1;
        static const char* standards[] = {" DIN 1025-1", " DIN 1025-2", " DIN 1025-5", " DIN 1026", " DIN 1025-3"};
        const int code = row.trunc(F::W20);
        // Sets the designation anew with its standard, so this must come before the " q" suffixes
        // are appended. A code outside 0 to 4 adds nothing.
        r.profile_text = row.Bauteil + (code >= 0 && code <= 4 ? QLatin1String(standards[code]) : QLatin1String(""));
    }
    static const QStringList turnable = {QStringLiteral("NC"), QStringLiteral("NC7"), QStringLiteral("STF"),
                                         QStringLiteral("1025")};
    if (dir == 1 && turnable.contains(lk))
        r.profile_text += QStringLiteral(" q");
    if (is_turnable_frame_profile(row.Bauteil) && row.has(F::W02) && row.num(F::W02) == 1)
        r.profile_text += QStringLiteral(" q");
    // The main window names the member as it stands; the editor's caption
    // leaves the rail family's "NC" off.
    r.member_caption = r.profile_text;
    if (r.profile_text.startsWith(QLatin1String("NC")))
        r.profile_text.remove(0, 2);
    r.member_present = true;
    r.m = static_cast<int>(r.u);
    if (lk == QLatin1String("WK"))
        number_flag = 0;
    // Rebuilt on each member row from the values reached so far, so it has to follow all changes
    // to profile_text and o.
    r.attachment_header = QStringLiteral("00001;") + FormatFloat(QStringLiteral("0"), row.trunc(F::X1)) +
                          QStringLiteral(";00;") + r.profile_text + QLatin1Char(';') + FloatToStr(r.o) +
                          QLatin1Char(';') + r.member_family + QLatin1Char(';');
    if (number_flag == 1)
        r.numbered_ids.push_back(row.id);
}
}  // namespace

bool is_frame_profile_name(const QString& name)
{
    static const QStringList names = {QStringLiteral("TP T 80"), QStringLiteral("TP T 80/30"),
                                      QStringLiteral("TP T 100"), QStringLiteral("TP T 100/160")};
    return names.contains(name);
}

bool is_member_row(const EditorRow& r, int k)
{
    const QString& lk = r.LK;
    static const QStringList always = {"MS", "NC", "NC7", "SOT", "STF", "1025", "SMD", "GW", "WK", "MOK", "RLT"};
    if (always.contains(lk))
        return true;
    // On vertical constructions an AK with Richtung 0 or 1 is not the member but an attachment;
    // numbering_order picks up exactly those.
    if (lk == QLatin1String("AK")) {
        const int dir = r.trunc(F::Richtung);
        return k == 0 || dir == 2 || dir == 3;
    }
    return false;
}

MemberPassResult member_pass(const std::vector<EditorRow>& rows, const MemberPassInput& in)
{
    MemberPassResult r;
    r.lage0 = in.lage0;
    r.lagex0 = in.lagex0;
    // Carried from row to row: AK, SOT and MOK rows leave it alone and so inherit the setting of
    // the member row before them, or 1 at the start.
    int number_flag = 1;
    for (const EditorRow& row : rows) {
        if (row.num(F::W25) > 0)
            r.lagex0 = row.num(F::W25);
        if (row.num(F::W24) > 0)
            r.lage0 = row.num(F::W24);
        if (is_member_row(row, in.k))
            member_row(row, in, r, number_flag);
        if (row.LK == QLatin1String("WD")) {
            // building_body must see the base position reached so far, including a W24 in this
            // very row, and not the one from the form.
            MemberPassInput env = in;
            env.lage0 = r.lage0;
            building_body(row, env, r);
        }
        r.g = row.num(F::X);
        // W34 and W30 can only widen the extents here, but a later ceiling or floor row assigns
        // them afresh.
        if (row.has(F::W34))
            r.h = std::max(r.h, double(std::abs(row.trunc(F::W34))));
        if (row.has(F::W30))
            r.l = std::max(r.l, double(std::abs(row.trunc(F::W30))));
        if (row.num(F::W22) == 1)
            r.fire_rows = true;
    }
    // Yield strength defaults by the first member.
    const QString& first = r.first_member_kind;
    if (first == "NC" || first == "AK" || first == "GW" || first == "SMD" || first == "MS")
        r.yield_strength = QStringLiteral("235");
    // Must follow the 235 default above, which it replaces when a material code was read: code 355
    // gives "355".
    if (first == "AK" && r.material_code > 0)
        r.yield_strength = QString::number(r.material_code);
    if (first == "RLT")
        r.yield_strength = r.material_code == 4 ? QStringLiteral("35") : QStringLiteral("235");
    if (first == "WK" && r.member_order == -1)
        r.yield_strength = QStringLiteral("235");
    // No row registered as a member, for example when there were only MOK rows.
    if (r.member_order == 0)
        r.yield_strength = QStringLiteral("0");
    // Keeps at least a fifth of the member's end free above and below: t 6000 gives 1200.
    r.h = std::max(r.h, r.t / 5);
    r.l = std::max(r.l, r.t / 5);
    // u is also 0 after a GW or SMD row, so the default applies to those members too.
    if (r.m == 0)
        r.member_height_default = 40;
    return r;
}

namespace {
bool numbered_by_correction(const EditorRow& row, const QStringList& connector_keys)
{
    if (row.LK == QLatin1String("WK"))
        return true;
    if (row.LK == QLatin1String("TXWBD"))
        return connector_keys.contains(row.Bauteil);
    if (row.LK == QLatin1String("AK")) {
        const int dir = row.trunc(F::Richtung);
        return dir == 0 || dir == 1;
    }
    return false;
}
}  // namespace

std::vector<qint64> numbering_order(const std::vector<EditorRow>& rows, int k, const QStringList& connector_keys)
{
    std::vector<qint64> ids;
    if (k <= 0)
        return ids;
    // Two passes keep the row order within each group: ids 1, 2, 3 with only 2 numbered come out
    // as 2, 1, 3.
    for (bool with_number : {true, false})
        for (const EditorRow& row : rows)
            if (row.LN.isEmpty() != with_number && numbered_by_correction(row, connector_keys))
                ids.push_back(row.id);
    return ids;
}
