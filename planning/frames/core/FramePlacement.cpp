/*
 * Turns typed positions, lengths and catalogue values into the column and value pairs of a
 * construction row, or into a reason for refusing it. The three decide functions run in the same
 * order: read the texts, check a new item against what already stands, then fill the row; a
 * refusal returns before anything is put into the row. Parts and cantilevers share the conflict
 * search and the helpers for catalogue values and ordering keys, while profiles are checked by the
 * kinds present. Apart from these, lage_step proposes the next position to try, and its progress
 * lives only in the tag passed in and returned.
 */
#include "FramePlacement.h"

#include "DB.h"
#include "FrameParts.h"
#include "SysUtils.h"

#include <QStringList>

#include <cmath>

namespace fp = frame_parts;

namespace {

// Cuts towards zero and does not round, so a stored 1999.6 compares as 1999.
int place_trunc(double v)
{
    return int(std::trunc(v));
}

// A whole number of a position or length edit; `empty` when blank.
bool place_whole(const QString& text, int empty, int& out)
{
    if (text.trimmed().isEmpty()) {
        out = empty;
        return true;
    }
    try {
        out = StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        // The assignment was never reached, so out keeps the value the caller gave it.
        return false;
    }
}

bool place_real(const QString& text, double& out)
{
    return TryStrToFloat(text.trimmed(), out);
}

// Text that does not read as a number counts as 0. lage_step relies on this when it takes a right
// wall or ceiling of 0 or less as not there.
double place_env_number(const QString& text)
{
    double v = 0;
    return place_real(text, v) ? v : 0.0;
}

// Ordering keys X, Y of a frame part (text): where the part sits along the
// construction, whatever its position is measured from.
void place_ordering_keys(ElementRow& row, int c, int orientation, double x, double y, const FramePlacementEnv& env)
{
    double X = x, Y = y;
    if (c == 0) {
        Y = place_env_number(env.lage0);
    } else if (c == 1) {
        // Orientations 0 and 1 take the typed y back. Orientations 2 and 3 keep the right wall as
        // Y and put an end into X: 0 for 2, the ceiling for 3.
        Y = place_env_number(env.rightWallX);
        if (orientation == 0 || orientation == 1)
            Y = y;
        else if (orientation == 2)
            X = 0;
        else if (orientation == 3)
            X = place_env_number(env.ceilingY);
    } else if (c == 2) {
        // Same scheme as above with 0 in place of the right wall and the two ends swapped: here
        // orientation 3 gets X = 0 and orientation 2 the ceiling.
        Y = 0;
        if (orientation == 0 || orientation == 1)
            Y = y;
        else if (orientation == 3)
            X = 0;
        else if (orientation == 2)
            X = place_env_number(env.ceilingY);
    }
    row.push_back({QStringLiteral("X"), FloatToStr(X)});
    row.push_back({QStringLiteral("Y"), FloatToStr(Y)});
}

// Used for frame parts and cantilevers alike, so both rows carry the same catalogue columns.
// Kraft3 is 30 whatever the catalogue row holds.
void place_catalogue_values(ElementRow& row, const FramePartCatalogueRow& cat)
{
    row.push_back({QStringLiteral("Kraft1"), cat.Fn});
    row.push_back({QStringLiteral("Kraft2"), cat.Fx});
    row.push_back({QStringLiteral("Kraft3"), 30});
    // The column numbers have gaps (no W05, W09 or W11), so a value's place in this list does not
    // give its column.
    const std::pair<const char*, double> values[] = {{"W02", cat.B},  {"W03", cat.H},  {"W04", cat.S},
                                                     {"W06", cat.B1}, {"W07", cat.H1}, {"W08", cat.G},
                                                     {"W10", cat.Cn}, {"W12", cat.Cwn}};
    for (const auto& [column, value] : values)
        row.push_back({QLatin1String(column), value});
}

}  // namespace

// Returns the index of the first row that occupies the wanted place, or -1. A row blocks only when
// its orientation, cut to a whole number, equals the wanted one.
int frame_place_conflict(const std::vector<PlacedPart>& rows, int c, int x, int y, int orientation,
                         const QString& holderKind2)
{
    // Rows with an LK outside this list never block. Both beam brackets and cantilevers are
    // written below with LK AK, so both are covered by the first entry.
    QStringList kinds = {QStringLiteral("AK"), QStringLiteral("WBD"), QStringLiteral("TXWBD"), QStringLiteral("TXTKO")};
    if (!holderKind2.isEmpty())
        kinds << holderKind2;
    if (c == 0)
        kinds << QStringLiteral("TXAK");
    for (int i = 0; i < int(rows.size()); ++i) {
        const PlacedPart& r = rows[size_t(i)];
        if (!kinds.contains(r.LK))
            continue;
        const bool sameOrientation = place_trunc(r.Richtung) == orientation;
        // With c at 0 only X1 decides and y is ignored; in the other cases it is the reverse, and
        // x plays no part.
        if (c == 0) {
            if (place_trunc(r.X1) == x && sameOrientation)
                return i;
            continue;
        }
        const bool sideways = (r.LK == QLatin1String("AK") || r.Text02 == QLatin1String("TXAK")
                               || r.LK == QLatin1String("TXWBD"))
                              && r.Richtung > 1;
        // Parts of these kinds with an orientation above 1 need clearance along y. For y = 1000 a
        // stored Y1 of 781 or 1219 blocks, while exactly 780 or 1220 is free. Other rows block
        // only on the same whole Y1.
        if (sideways) {
            if (y - 220 < r.Y1 && r.Y1 < y + 220 && sameOrientation)
                return i;
        } else if (place_trunc(r.Y1) == y && sameOrientation) {
            return i;
        }
    }
    return -1;
}

// Reads the record the dataset stands on and does not move it. A null, closed or empty dataset
// gives the default row, so callers get a row in every case.
FramePartCatalogueRow frame_part_catalogue_row(TDataSet* q)
{
    FramePartCatalogueRow r;
    if (!q || !q->Active() || q->IsEmpty())
        return r;
    auto n = [q](const char* f) { return q->FieldByName(QLatin1String(f)).AsFloat(); };
    r.Profil = q->FieldByName(QStringLiteral("Profil")).AsString();
    r.Artikelnummer = q->FieldByName(QStringLiteral("Artikelnummer")).AsString();
    r.Sortierung = n("Sortierung");
    r.Fn = n("Fn"), r.Fx = n("Fx"), r.B = n("B"), r.H = n("H"), r.S = n("S"), r.B1 = n("B1"), r.H1 = n("H1");
    r.G = n("G"), r.Cn = n("Cn"), r.Cwn = n("Cwn"), r.L = n("L");
    return r;
}

// One range for both the rail and the profile length. decide_frame_part narrows the profile length
// further for new parts.
NumberLimits frame_part_length_limits()
{
    return {1, 500, true, true, QStringLiteral("mm")};
}

FramePartLengths frame_part_lengths(const QString& rail, const QString& profile)
{
    FramePartLengths l;
    const NumberLimits limits = frame_part_length_limits();
    const NumberJudgement r = judge_number(rail, limits);
    const NumberJudgement p = judge_number(profile, limits);
    l.railValid = r.verdict == NumberVerdict::Good;
    l.profileValid = p.verdict == NumberVerdict::Good;
    // A length that was not judged good becomes 0; the valid flags tell the reason apart from the
    // number.
    l.rail = l.railValid ? int(r.value) : 0;
    l.profile = l.profileValid ? int(p.value) : 0;
    return l;
}

// The adapters all share TXWBD, so LK alone does not tell them apart; frame_part_text02 supplies
// the distinction.
QString frame_part_lk(int kind)
{
    return kind == fpkBeamBracket ? QStringLiteral("AK") : QStringLiteral("TXWBD");
}

QString frame_part_text02(int kind)
{
    switch (kind) {
    case fpkBeamBracket: return QStringLiteral("TXTKO");
    case fpkEndAdapter: return QStringLiteral("TXSTA-0");
    case fpkEndAdapterA: return QStringLiteral("TXSTA-A");
    case fpkEndAdapterE: return QStringLiteral("TXSTA-E");
    case fpkRailAdapter: return QStringLiteral("TXSA-41");
    default: return QString();
    }
}

FramePartDecision decide_frame_part(const FramePartInput& in, const FramePartCatalogueRow& cat,
                                    const FramePlacementEnv& env, const std::vector<PlacedPart>& rows,
                                    const QString& holderKind2)
{
    FramePartDecision d;
    int xi = 0, yi = 0, rail = 0, profile = 0;
    double x = 0, y = 0;
    // Each coordinate must read both as a whole number, for the conflict search, and as a real
    // number, for the row. One failure among the four refuses the position before lengths or
    // neighbours are looked at.
    if (!place_whole(in.x, 0, xi) || !place_whole(in.y, 0, yi) || !place_real(in.x, x) || !place_real(in.y, y)) {
        d.refusal = FramePartRefusal::BadPosition;
        return d;
    }
    const FramePartLengths lengths = frame_part_lengths(in.railLength, in.profileLength);
    if (!lengths.buttonEnabled()) {
        d.refusal = FramePartRefusal::BadLength;
        return d;
    }
    rail = lengths.rail;
    profile = lengths.profile;
    // A change skips both checks below: a part still listed in rows would otherwise be blocked by
    // its own place, and a stored short profile could no longer be edited.
    if (!in.change) {
        d.blocking = frame_place_conflict(rows, env.c, xi, yi, in.orientation, holderKind2);
        if (d.blocking >= 0) {
            d.refusal = FramePartRefusal::Occupied;
            return d;
        }
        // Tighter than the general length range: 60 passes frame_part_lengths but is refused here
        // for a new part.
        if (profile < 100 || profile > 500) {
            d.refusal = FramePartRefusal::ProfileLength;
            return d;
        }
    }
    ElementRow& row = d.row;
    row.push_back({QStringLiteral("Bauteil"), cat.Profil});
    row.push_back({QStringLiteral("Text01"), in.designation});
    row.push_back({QStringLiteral("LK"), frame_part_lk(in.kind)});
    row.push_back({QStringLiteral("Text02"), frame_part_text02(in.kind)});
    row.push_back({QStringLiteral("Kurzzeichen"), in.kurzzeichen});
    // XL3 holds the profile length for two of the end adapters and the rail length for the rail
    // adapter. For the remaining kinds the column is left out of the row altogether, not written
    // as 0.
    if (in.kind == fpkEndAdapter || in.kind == fpkEndAdapterE)
        row.push_back({QStringLiteral("XL3"), profile});
    else if (in.kind == fpkRailAdapter)
        row.push_back({QStringLiteral("XL3"), rail});
    if (in.kind == fpkEndAdapter || in.kind == fpkEndAdapterA || in.kind == fpkEndAdapterE)
        row.push_back({QStringLiteral("W01"), 0});
    else if (in.kind == fpkRailAdapter)
        row.push_back({QStringLiteral("W01"), in.doubleRail ? 1 : 0});
    place_catalogue_values(row, cat);
    place_ordering_keys(row, env.c, in.orientation, x, y, env);
    // X1 and Y1 keep the position as typed, whereas X and Y above are the derived ordering keys
    // and may differ from it.
    row.push_back({QStringLiteral("X1"), FloatToStr(x)});
    row.push_back({QStringLiteral("Y1"), FloatToStr(y)});
    row.push_back({QStringLiteral("Richtung"), IntToStr(in.orientation)});
    row.push_back({QStringLiteral("XL1"), cat.L});
    row.push_back({QStringLiteral("XL2"), 80});
    return d;
}

// Follows decide_frame_part without the length checks, since a cantilever has no rail or profile
// length to enter.
FramePartDecision decide_frame_cantilever(const CantileverInput& in, const FramePartCatalogueRow& cat,
                                          const FramePlacementEnv& env, const std::vector<PlacedPart>& rows,
                                          const QString& holderKind2)
{
    FramePartDecision d;
    int xi = 0, yi = 0;
    double x = 0, y = 0;
    if (!place_whole(in.x, 0, xi) || !place_whole(in.y, 0, yi) || !place_real(in.x, x) || !place_real(in.y, y)) {
        d.refusal = FramePartRefusal::BadPosition;
        return d;
    }
    if (!in.change) {
        d.blocking = frame_place_conflict(rows, env.c, xi, yi, in.orientation, holderKind2);
        if (d.blocking >= 0) {
            d.refusal = FramePartRefusal::Occupied;
            return d;
        }
    }
    ElementRow& row = d.row;
    row.push_back({QStringLiteral("Bauteil"), cat.Profil});
    row.push_back({QStringLiteral("Text01"), in.designation});
    row.push_back({QStringLiteral("LK"), QStringLiteral("AK")});
    // LK is the same as a beam bracket's, so this text is what marks the row as a cantilever.
    row.push_back({QStringLiteral("Text02"), QStringLiteral("TXAK")});
    row.push_back({QStringLiteral("Kurzzeichen"), in.kurzzeichen});
    place_catalogue_values(row, cat);
    place_ordering_keys(row, env.c, in.orientation, x, y, env);
    row.push_back({QStringLiteral("X1"), FloatToStr(x)});
    row.push_back({QStringLiteral("Y1"), FloatToStr(y)});
    row.push_back({QStringLiteral("Richtung"), IntToStr(in.orientation)});
    row.push_back({QStringLiteral("XL1"), cat.L});
    row.push_back({QStringLiteral("XL2"), 80});
    // Only orientations 0 and 1 with c at 1 or more get these four columns; other cantilever rows
    // do not contain them. W18 takes y as a number, while Y1 takes it as text.
    if (env.c >= 1 && in.orientation <= 1) {
        row.push_back({QStringLiteral("W19"), cat.G});
        row.push_back({QStringLiteral("W18"), y});
        row.push_back({QStringLiteral("W17"), 0});
        row.push_back({QStringLiteral("W16"), in.orientation});
    }
    return d;
}

FrameProfileDecision decide_frame_profile(const FrameProfileInput& in, const FrameProfileCatalogueRow& cat,
                                          const FramePlacementEnv& env, const std::vector<QString>& kinds)
{
    FrameProfileDecision d;
    double x = 0, length = 0;
    // Blank is allowed for both fields and leaves 0; only text that is filled in and unreadable is
    // refused.
    if ((!in.x.trimmed().isEmpty() && !place_real(in.x, x))
        || (!in.length.trimmed().isEmpty() && !place_real(in.length, length))) {
        d.refusal = FrameProfileRefusal::BadNumber;
        return d;
    }
    // One spanning kind is enough to refuse a new profile. STF, the LK written below, is in the
    // list, so a profile placed here blocks a second one once its kind is passed in.
    if (!in.change) {
        static const QStringList spanning = {QStringLiteral("MS"), QStringLiteral("NC"), QStringLiteral("NC7"),
                                             QStringLiteral("SOT"), QStringLiteral("STF")};
        for (const QString& k : kinds)
            if (spanning.contains(k)) {
                d.refusal = FrameProfileRefusal::RailPresent;
                return d;
            }
    }
    const int c = env.c;
    const double lage0 = place_env_number(env.lage0), ceiling = place_env_number(env.ceilingY);
    // The typed x counts only with c at 0; otherwise X1 comes from lagex0. Y1 is lage0, the
    // ceiling or 0 for c at 0, 1 or anything else.
    double X1 = c == 0 ? x : place_env_number(env.lagex0);
    double Y1 = c == 0 ? lage0 : c == 1 ? ceiling : 0.0;
    if (in.anchorCeiling) {
        // Under a ceiling with anchors the profile hangs with its top face on
        // the ceiling; only the symmetric profiles have that height here.
        const bool symmetric = fp::is_profile80(cat.Profil) || cat.Profil == fp::kProfile100;
        // With the ceiling at 3000 and a symmetric profile 80 high, Y1 becomes 2920; other
        // profiles stay at 3000. The level is also returned as text so that the caller can show
        // the value that was used.
        Y1 = ceiling - (symmetric ? cat.H : 0.0);
        d.setsLevel = true;
        d.level = FormatFloat(QStringLiteral("0"), Y1);
    }
    const bool weak = in.orientation == 1;
    double XL2 = cat.H, XL3 = cat.B;
    // kProfile100 has height and width exchanged in either orientation, the two unsymmetric
    // profiles only when turned to the weak axis. stored_frame_profile_orientation reads the
    // orientation back from this exchange, so the two must stay in step.
    if (cat.Profil == fp::kProfile100 || ((cat.Profil == fp::kProfile8030 || cat.Profil == fp::kProfile100160) && weak))
        XL2 = cat.B, XL3 = cat.H;
    ElementRow& row = d.row;
    // The length is stored divided by 1000, so 2500 becomes 2.5. W10 and W11 follow the
    // orientation: the z values on the weak axis, the y values otherwise.
    row = {{QStringLiteral("Kurzzeichen"), in.kurzzeichen},
           {QStringLiteral("Text01"), in.designation},
           {QStringLiteral("Bauteil"), cat.Profil},
           {QStringLiteral("LK"), QStringLiteral("STF")},
           {QStringLiteral("W08"), 1},
           {QStringLiteral("X1"), X1},
           {QStringLiteral("Y1"), Y1},
           {QStringLiteral("W01"), c},
           {QStringLiteral("X"), 0},
           {QStringLiteral("Y"), Y1},
           {QStringLiteral("Richtung"), 0},
           {QStringLiteral("XL1"), length / 1000.0},
           {QStringLiteral("W10"), weak ? cat.Wz : cat.Wy},
           {QStringLiteral("W11"), weak ? cat.Iz : cat.Iy},
           {QStringLiteral("XL2"), XL2},
           {QStringLiteral("XL3"), XL3},
           {QStringLiteral("W02"), in.orientation},
           {QStringLiteral("W12"), cat.G},
           {QStringLiteral("W22"), in.fire ? 1 : 0}};
    return d;
}

int stored_frame_profile_orientation(const FrameProfileCatalogueRow& cat, double W02, double XL2)
{
    const bool unsymmetric = cat.Profil == fp::kProfile8030 || cat.Profil == fp::kProfile100160;
    // XL2 was copied straight from the catalogue's H or B, so an exact comparison works. With
    // equal sides it could not tell the orientations apart, and with no match the stored W02
    // decides.
    if (unsymmetric && cat.H != cat.B) {
        if (XL2 == cat.B)
            return 1;
        if (XL2 == cat.H)
            return 0;
    }
    return std::trunc(W02) == 1 ? 1 : 0;
}

// Advances the tag by one and walks on past places that do not apply. The stages are plain ifs in
// rising order, so a skip in one is taken up by the next within the same pass, and a later preset
// overwrites an earlier one.
LageResult lage_step(const LageInput& in)
{
    LageResult r;
    const int c = in.c;
    // Kinds not named here see a count of 0 and so get their presets from the wall, ceiling and
    // floor texts instead of the first line.
    const bool uses_lines = in.cantilever || in.kind == fpkBeamBracket || in.kind == fpkEndAdapter
                            || in.kind == fpkEndAdapterE || in.kind == fpkRailAdapter;
    const int count = uses_lines ? int(in.framePartLines.size()) : 0;
    int x0 = 0, y0 = 0;
    if (count > 0) {
        const QString first = in.framePartLines.front();
        // The line has fixed columns: six characters of x, one skipped, six of y. A part that does
        // not read as a number gives 0.
        x0 = StrToIntDef(first.mid(0, 6).trimmed(), 0);
        y0 = StrToIntDef(first.mid(7, 6).trimmed(), 0);
        if (!in.cantilever) {
            y0 += c == 1 ? -200 : c == 2 ? 200 : 0;
        } else {
            // A cantilever is shifted only in relation to the current y. With c at 1 and y0 =
            // 1000, a current y of 900 gives 800, but 700 leaves 1000. Blank or unreadable text
            // counts as 200, which rules out the shift for c at 2.
            int e = 200;
            if (!place_whole(in.currentY, 200, e))
                e = 200;
            if (c == 1 && y0 - 200 < e)
                y0 -= 200;
            else if (c == 2 && e < 200)
                y0 += 200;
        }
    }
    const double rightWall = place_env_number(in.rightWallX), ceiling = place_env_number(in.ceilingY);
    int tag = in.tag;
    // Starts the round again: after tag 1 with c at 0, after tag 3 otherwise. The increment below
    // turns the -1 into 0.
    if ((tag > 2 && c > 0) || (tag > 0 && c == 0))
        tag = -1;
    ++tag;
    auto preset = [&](const QString& x, const QString& y) {
        r.presetX = r.presetY = true;
        r.x = x;
        r.y = y;
    };
    const int kind = in.kind;
    // The second pass is needed when a late stage wraps the tag to 0, because stage 0 has already
    // been passed by then. A cantilever with c at 0 coming from tag 0 runs through 1, 2 and 3 back
    // to 0 and gets its preset on the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        if (tag == 0) {
            // Without lines stage 0 does not apply here. The preset is still set, but stage 1 runs
            // directly afterwards and replaces it.
            if (c > 0 && count == 0)
                ++tag;
            if (count > 0)
                preset(IntToStr(x0 + 80), IntToStr(y0));
            else
                preset(QStringLiteral("0"), in.lage0);
        }
        if (tag == 1) {
            int skip = (c > 0 && count == 0) ? 1 : 0;
            if (in.cantilever) {
                skip += c == 0 ? 1 : 0;
            } else {
                skip += (c == 0 && kind == fpkBeamBracket) ? 1 : 0;
                skip += (c == 0 && kind == fpkHolder && rightWall <= 0) ? 1 : 0;
            }
            tag += skip;
            if (count > 0)
                preset(IntToStr(x0), IntToStr(y0));
            else
                preset(in.rightWallX, in.lage0);
        }
        if (tag == 2) {
            // Each reason adds one step, and two reasons pass the last stage. With c at 1, no
            // ceiling and the count at its limit, the tag goes from 2 to 4 and so to 0, without
            // trying stage 3.
            int skip = 0;
            skip += c == 0 ? 1 : 0;
            skip += (c == 1 && ceiling <= 0) ? 1 : 0;
            if (in.cantilever) {
                skip += c == 2 ? 1 : 0;
            } else {
                skip += (c == 2 && kind == fpkRailAdapter) ? 1 : 0;
                skip += (c == 2 && kind == fpkBeamBracket) ? 1 : 0;
                skip += (c == 2 && kind == fpkHolder && ceiling <= 0) ? 1 : 0;
            }
            skip += count >= in.limit ? 1 : 0;
            tag += skip;
            if (tag > 3)
                tag = 0;
            else if (tag == 2 && c > 0)
                preset(in.lagex0, in.ceilingY);
        }
        if (tag == 3) {
            // The last stage drops out with c at 0, at the count limit, and with c at 1 for
            // cantilevers, rail adapters and beam brackets.
            bool zero = c == 0 || count >= in.limit;
            zero = zero || (in.cantilever ? c == 1 : (c == 1 && (kind == fpkRailAdapter || kind == fpkBeamBracket)));
            if (zero)
                tag = 0;
            else if (c > 0)
                preset(in.lagex0, in.floorY);
        }
    }
    // Passed back in as the tag of the next call, this continues the round from the place just
    // proposed.
    r.tag = tag;
    return r;
}
