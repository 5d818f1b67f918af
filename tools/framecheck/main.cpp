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
//              axis, "I": mm^4}, nearest the fixing surface first; the
//              farthest level joins the post ends
//   "points"   optional: [level, x, F], level index into "levels", x from
//              the left post axis (0 and span: on a post axis), F downward
//              positive
//   "udl"      optional: [level, a, b, q], q in N/mm downward positive from a to b
// No self-weight; profile depths 0 (the loads act on the level axes).
// Lengths and positions are whole millimetres, as the program holds them;
// a distributed load becomes the program's eleven point loads.
// Output per case: "reactions" {"left": [Rx, Ry, M], "right": [...]}, what
// each fixing exerts on its post (x right, y up, M anticlockwise; N, N*mm);
// "level_max_deflection_mm" per level in input order, the vertical
// deflection of largest magnitude, downward positive; "post_max_sway_mm"
// [left, right], the horizontal displacement of largest magnitude of each
// post, x right; or "error" when the program cannot model the case.
#include "FrameStatics.h"

#include "CaseFile.h"

#include <cmath>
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
        p.level[k] = {true, distance[static_cast<size_t>(i)], 0.0, {I / 1e4, 0, 0}};
    }
    p.levels = count;
    p.E = E;
    p.post1 = p.post2 = {postI / 1e4, 0, 0};
    p.L1 = span;
    p.S1 = p.S2 = p.level[0].H;
    p.ceiling_y = kCeilingY;
    p.post_height = p.level[0].H;
    p.EB1 = p.level[0].H;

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
