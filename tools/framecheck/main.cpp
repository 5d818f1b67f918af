// framecheck CASES.json
//
// Runs the portal statics on every case of the file and prints its results
// as JSON on standard output, so that they can be held against an
// independent plane-frame model.
//
// Input: an object of named cases (or an array of cases with a "name"), in
// N and mm:
//   "variant"  "hung" (posts clamped at a ceiling, levels below it) or
//              "standing" (posts clamped at a floor, levels above it)
//   "span"     distance of the post axes
//   "E"        elastic modulus (N/mm^2); "post_I" moment of inertia of both posts (mm^4)
//   "levels"   1 to 3 of {"distance": from the fixing surface to the level
//              axis, "I": mm^4, optional "G": the level's self-weight as
//              the statics count it, kg/m (catalogue weight times 1.35)},
//              nearest the fixing surface first; the farthest level joins
//              the posts
//   "points"   optional: [level, x, F], level index into "levels", x from
//              the left post axis (0 and span: on a post axis), F downward
//              positive
//   "udl"      optional: [level, a, b, q], q in N/mm downward positive from a to b
//   "post_length"    optional: the posts' length from the fixing surface,
//              at least the farthest level's distance (the default); the
//              posts run on past that level to their free ends
//   "post_series"    optional: "80", "100" or "100/160", the posts' profile
//              series, which picks the deflection factor of the level check
//   "level1_height"  optional: level 1's height as the portal window holds
//              it (to the level's face, not its axis), which with the span
//              picks the band of that factor; default the farthest level's
//              distance
// Profile depths 0 (the loads act on the level axes); no weight but the
// levels' "G". Lengths and positions are whole millimetres, as the program
// holds them; a distributed load becomes the program's eleven point loads.
// Output per case: "reactions" {"left": [Rx, Ry, M], "right": [...]}, what
// each fixing exerts on its post (x right, y up, M anticlockwise; N, N*mm);
// "level_max_deflection_mm" per level in input order, the vertical
// deflection of largest magnitude, downward positive: the deflection against
// the chord between the level's joints (the statics keep the posts' length,
// so the joints do not move vertically); "post_max_sway_mm" [left, right],
// the horizontal displacement of largest magnitude along each post, x
// right, its free end included (moved with the level-1 joint and turned by
// the slope over the post's last 40 mm before the joint, as the program
// estimates it; the results page shows the size of this value); with
// "post_series" also "level_deflection_factor" and
// "level_factored_deflection_mm" per level, the factor kf of the level
// check and |level_max_deflection_mm| times kf, the deflection the results
// page shows for the level and holds against span/200; or "error" when the
// program cannot model the case.
#include "FrameChecks.h"
#include "FrameStatics.h"

#include "CaseFile.h"

#include <cmath>
#include <optional>
#include <stdexcept>

using namespace framestatics;

namespace {

using casefile::array;
using casefile::number;
using casefile::Refusal;

int whole_mm(const QJsonValue& v, const char* what)
{
    const double d = number(v, what);
    if (d != std::trunc(d) || std::abs(d) > 1e7)
        throw Refusal(std::string(what) + " must be a whole number of millimetres");
    return static_cast<int>(d);
}

// The ceiling of a hung case lies far above everything, so that the level
// heights of the load lines stay positive.
constexpr int kCeilingY = 100000;

QJsonObject run_case(const QJsonObject& c)
{
    const QString variant = c.value("variant").toString();
    FramePortal p;
    if (variant == QLatin1String("hung"))
        p.variant = FrameVariant::Hung;
    else if (variant == QLatin1String("standing"))
        p.variant = FrameVariant::Standing;
    else
        throw Refusal("variant must be \"hung\" or \"standing\"");
    const int span = whole_mm(c.value("span"), "span");
    const double E = number(c.value("E"), "E");
    const double postI = number(c.value("post_I"), "post_I");
    if (span <= 0 || !(E > 0) || !(postI > 0))
        throw Refusal("span, E and post_I must be positive");

    const QJsonArray lv = array(c, "levels", true);
    const int count = static_cast<int>(lv.size());
    if (count < 1 || count > 3)
        throw Refusal("a portal has 1 to 3 levels");
    // Input order: nearest the fixing first; the program counts level 1 farthest.
    std::vector<int> distance(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QJsonObject o = lv[i].toObject();
        const int k = count - 1 - i;
        distance[static_cast<size_t>(i)] = whole_mm(o.value("distance"), "a level distance");
        const double I = number(o.value("I"), "a level I");
        if (distance[static_cast<size_t>(i)] <= 0 || !(I > 0))
            throw Refusal("level distances and I must be positive");
        if (i > 0 && distance[static_cast<size_t>(i)] <= distance[static_cast<size_t>(i - 1)])
            throw Refusal("levels must be given nearest the fixing surface first");
        const double G = o.contains("G") ? number(o.value("G"), "a level G") : 0.0;
        if (G < 0)
            throw Refusal("a level's G must not be negative");
        p.level[k] = {true, distance[static_cast<size_t>(i)], 0.0, {I / 1e4, 0, G}};
    }
    p.levels = count;
    p.E = E;
    p.post1 = p.post2 = {postI / 1e4, 0, 0};
    p.L1 = span;
    p.S1 = p.S2 = p.level[0].H;
    p.ceiling_y = kCeilingY;
    p.post_height = p.level[0].H;
    if (c.contains("post_length")) {
        p.post_height = whole_mm(c.value("post_length"), "post_length");
        if (p.post_height < p.level[0].H)
            throw Refusal("post_length must reach the farthest level");
    }
    p.EB1 = p.level[0].H;

    std::optional<FramePostSeries> series;
    if (c.contains("post_series")) {
        const QString s = c.value("post_series").toString();
        if (s == QLatin1String("80"))
            series = FramePostSeries::S80;
        else if (s == QLatin1String("100"))
            series = FramePostSeries::S100;
        else if (s == QLatin1String("100/160"))
            series = FramePostSeries::S100x160;
        else
            throw Refusal("post_series must be \"80\", \"100\" or \"100/160\"");
    }
    int level1Height = p.level[0].H;
    if (c.contains("level1_height")) {
        level1Height = whole_mm(c.value("level1_height"), "level1_height");
        if (level1Height <= 0)
            throw Refusal("level1_height must be positive");
    }

    auto level_y = [&](const QJsonValue& v) {
        const double d = number(v, "a load's level");
        if (d != std::trunc(d) || d < 0 || d >= count)
            throw Refusal("a load's level is not an index into levels");
        const int H = distance[static_cast<size_t>(d)];
        return p.variant == FrameVariant::Hung ? kCeilingY - H : H;
    };
    for (const QJsonValue& v : array(c, "points", false)) {
        const QJsonArray a = v.toArray();
        if (a.size() != 3)
            throw Refusal("a point load is [level, x, F]");
        const int y = level_y(a[0]);
        const int x = whole_mm(a[1], "a point position");
        if (x < 0 || x > span)
            throw Refusal("a point load must lie between the post axes");
        p.loads.push_back({x, y, number(a[2], "a point force")});
    }
    for (const QJsonValue& v : array(c, "udl", false)) {
        const QJsonArray a = v.toArray();
        if (a.size() != 4)
            throw Refusal("a distributed load is [level, a, b, q]");
        const int y = level_y(a[0]);
        const int from = whole_mm(a[1], "a load start"), to = whole_mm(a[2], "a load end");
        if (!(from < to) || from < 0 || to > span)
            throw Refusal("a distributed load must run forward between the post axes");
        const double q = number(a[3], "a load intensity");
        for (const FrameLoad& piece : distributed_load_pieces(from, y, q * (to - from), to - from))
            p.loads.push_back(piece);
    }

    const FrameResults r = run_frame_statics(p);
    if (!r.frame.ok)
        throw Refusal("the frame cannot be solved");
    if (!r.bending.messages.empty())
        throw Refusal(r.bending.messages.front().toStdString());

    QJsonObject out;
    auto reaction = [](const FixingReaction& f) { return QJsonArray{f.Rx, f.Ry, f.M}; };
    out.insert("reactions", QJsonObject{{"left", reaction(r.frame.left)}, {"right", reaction(r.frame.right)}});
    auto largest = [](const BendingLine& line, double sign) {
        double best = 0;
        for (const BendingPoint& q : line)
            if (std::abs(q.w) > std::abs(best))
                best = q.w;
        return sign * best;
    };
    const BendingLine* levels[3] = {&r.bending.E1, &r.bending.E2, &r.bending.E3};
    QJsonArray defl;
    for (int i = 0; i < count; ++i)
        defl.append(largest(*levels[count - 1 - i], 1.0));
    out.insert("level_max_deflection_mm", defl);
    if (series) {
        // The level check of the results page: the extreme of the level's
        // own line (with three levels the lines of levels 2 and 3 run 1 mm
        // past post V2; that point is not the level's) times kf.
        QJsonArray factored, factors;
        for (int i = 0; i < count; ++i) {
            const int k = count - 1 - i;
            LevelCheckInput in;
            in.level = k + 1;
            for (const BendingPoint& q : *levels[k])
                in.line.push_back({q.pos, q.w, q.M});
            if (count == 3 && k > 0)
                in.last_u = span - 1;
            in.EB1 = level1Height;
            in.S = span;
            in.series = *series;
            const LevelCheckResult lc = check_frame_level(in);
            factored.append(lc.w_checked);
            factors.append(lc.factors.kf);
        }
        out.insert("level_deflection_factor", factors);
        out.insert("level_factored_deflection_mm", factored);
    }
    // A post's deflection points outward on the ceiling and inward on the floor.
    const double left = p.variant == FrameVariant::Hung ? -1.0 : 1.0;
    out.insert("post_max_sway_mm", QJsonArray{largest(r.bending.V1, left), largest(r.bending.V2, -left)});
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    return casefile::run_case_file(argc, argv, "framecheck", run_case);
}
