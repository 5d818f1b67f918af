// ceilingcheck CASES.json
//
// Runs the ceiling chain (span grid, bending, moment correction: the steps
// of the calculation window) on every case of the file and prints its
// results as JSON on standard output, so that they can be held against an
// independent continuous-beam model.
//
// Input: an object of named cases (or an array of cases with a "name"), in
// N and mm, the rail running from x = 0 to x = L; lengths and positions are
// whole millimetres, as the program holds them:
//   "L"        rail length
//   "weight"   rail own weight, kg/m (as the rail list carries it, two
//              decimals; g = 9.81)
//   "E"        elastic modulus, N/mm^2; "Iy" moment of inertia, cm^4
//   "anchors"  x of the anchors from the rail's left end: two at least,
//              none nearer than 45 mm to a rail end, no two at one x (the
//              program refuses such a construction, and so does the tool)
//   "points"   optional: [x, F], F downward positive
//   "udl"      optional: [a, b, q], q in N/mm downward positive from a to b;
//              the program lays it out as q * 1 mm at every whole millimetre
//              from a while not beyond b
// Output per case: "anchor_forces" (N, in the order of "anchors", upward
// positive), "anchor_moments" (N*mm at each anchor, hogging negative),
// "max_moment" and "min_moment" ({"value": N*mm, sagging positive, "x": mm},
// the anchors included), "max_deflection" ({"value": mm downward positive,
// "x": mm}, the largest in size), or "error" with the reason when the chain
// cannot model the case.
#include "CeilingChain.h"

#include "CaseFile.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace ceiling;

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

QString fault_text(ChainFault f)
{
    switch (f) {
    case ChainFault::AnchorClearance: return QStringLiteral("an anchor lies closer than 45 mm to a rail end");
    case ChainFault::ZeroStiffness: return QStringLiteral("E * Iy is 0");
    case ChainFault::CoincidentAnchors: return QStringLiteral("two anchors at one position");
    case ChainFault::None: break;
    }
    return QString();
}

QJsonObject run_case(const QJsonObject& c)
{
    ChainInput in;
    in.railLength = whole_mm(c.value("L"), "L");
    in.weight = number(c.value("weight"), "weight");
    in.section.E = number(c.value("E"), "E");
    in.section.Iy = number(c.value("Iy"), "Iy");
    if (in.railLength <= 0 || !(in.section.E > 0) || !(in.section.Iy > 0) || in.weight < 0)
        throw Refusal("L, E and Iy must be positive, the weight not negative");

    std::vector<int> given;
    for (const QJsonValue& v : array(c, "anchors", true)) {
        const int x = whole_mm(v, "an anchor");
        if (x < 0 || x > in.railLength)
            throw Refusal("an anchor lies outside the rail");
        given.push_back(x);
    }
    // The program calculates a rail on two anchors at least; on one it
    // refuses the construction, so the tool gives no figures for it either.
    if (given.empty())
        throw Refusal("no anchor");
    if (given.size() < 2)
        throw Refusal("one anchor only: a rail needs two anchors at least");
    std::vector<size_t> order(given.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return given[a] < given[b]; });
    for (size_t k : order)
        in.anchors.push_back(given[k]);

    for (const QJsonValue& v : array(c, "points", false)) {
        const QJsonArray p = v.toArray();
        if (p.size() != 2)
            throw Refusal("a point load is [x, F]");
        const int x = whole_mm(p[0], "a point position");
        if (x < 0 || x > in.railLength)
            throw Refusal("a point load lies outside the rail");
        in.loads.push_back({x, number(p[1], "a point force")});
    }
    for (const QJsonValue& v : array(c, "udl", false)) {
        const QJsonArray p = v.toArray();
        if (p.size() != 3)
            throw Refusal("a distributed load is [a, b, q]");
        const int a = whole_mm(p[0], "a load start"), b = whole_mm(p[1], "a load end");
        if (!(a < b) || a < 0 || b > in.railLength)
            throw Refusal("a distributed load must run forward on the rail");
        for (const PointLoad& piece : distributed_load_points(a, b - a, number(p[2], "a load intensity")))
            in.loads.push_back(piece);
    }
    // The load lines of the program carry forces sorted by position.
    std::stable_sort(in.loads.begin(), in.loads.end(), [](const PointLoad& a, const PointLoad& b) { return a.x < b.x; });

    const ChainResult r = run_ceiling_chain(in);
    if (r.fault != ChainFault::None)
        throw Refusal(fault_text(r.fault).toStdString());
    const MomentCorrection& m = r.correction;
    if (m.anchorForces.size() != in.anchors.size())
        throw Refusal("the chain gave no force for every anchor");

    // The moment at each anchor as the program's checks read it.
    std::vector<double> anchorMoment(in.anchors.size(), 0.0);
    const std::vector<AnchorMoment> atAnchors = anchor_line_moments(r.grid, m);
    for (std::size_t k = 0; k < atAnchors.size() && k < anchorMoment.size(); ++k)
        anchorMoment[k] = atAnchors[k].m * 1000;

    struct Extreme {
        double value = 0;
        int x = 0;
        bool set = false;
    };
    Extreme hi, lo, defl;
    auto moment = [&](double v, int x) {
        if (!hi.set || v > hi.value)
            hi = {v, x, true};
        if (!lo.set || v < lo.value)
            lo = {v, x, true};
    };
    for (size_t k = 0; k < in.anchors.size(); ++k)
        moment(anchorMoment[k], in.anchors[k]);
    for (const CorrectedPoint& p : m.points) {
        // The left overhang's line at x holds the moment at x; every line
        // right of the first anchor (spans and the right overhang, both
        // integrated rightwards) the moment at x + 1, the rail's end at most.
        moment(p.m * 1000, p.x > in.anchors.front() ? std::min(p.x + 1, in.railLength) : p.x);
        if (!defl.set || std::abs(p.w) > std::abs(defl.value))
            defl = {p.w, p.x, true};
    }

    QJsonObject out;
    QJsonArray forces, moments;
    std::vector<double> f(in.anchors.size()), mo(in.anchors.size());
    for (size_t k = 0; k < order.size(); ++k) {
        f[order[k]] = m.anchorForces[k];
        mo[order[k]] = anchorMoment[k];
    }
    for (size_t k = 0; k < f.size(); ++k) {
        forces.append(f[k]);
        moments.append(mo[k]);
    }
    out.insert("anchor_forces", forces);
    out.insert("anchor_moments", moments);
    out.insert("max_moment", QJsonObject{{"value", hi.value}, {"x", hi.x}});
    out.insert("min_moment", QJsonObject{{"value", lo.value}, {"x", lo.x}});
    out.insert("max_deflection", QJsonObject{{"value", defl.value}, {"x", defl.x}});
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    return casefile::run_case_file(argc, argv, "ceilingcheck", run_case);
}
