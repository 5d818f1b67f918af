// beamcheck CASES.json
//
// Runs the beam analysis on every case of the file and prints its results
// as JSON on standard output, so that they can be held against an
// independent solver.
//
// Input: an object of named cases (or an array of cases with a "name"), in
// N and mm, the member running from x = 0 to x = L:
//   "L"         member length
//   "E", "I"    elastic modulus (N/mm^2) and moment of inertia (mm^4)
//   "supports"  x of the supports, held vertically
//   "clamped"   optional: x of supports also held against rotation
//   "points"    optional: [x, F], F downward positive
//   "udl"       optional: [a, b, q], q in N/mm downward positive from a to b
// Output per case: "reactions_N" (upward positive, in the order of
// "supports"), "support_moments_Nmm" (bending moment at each support, sagging
// positive, taken on the side of the span; 0 at a hinge at a member end), "max_deflection_mm" (for every
// stretch between consecutive points of 0, the supports and L, the
// deflection of largest magnitude, downward positive), or "error" when the
// analysis cannot model the case.
#include "BeamLoadRows.h"
#include "BeamSolver.h"

#include "CaseFile.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace {

using casefile::array;
using casefile::number;
using casefile::Refusal;

QJsonObject run_case(const QJsonObject& c)
{
    const double L = number(c.value("L"), "L");
    const double E = number(c.value("E"), "E");
    const double I = number(c.value("I"), "I");
    if (!(L > 0) || !(E > 0) || !(I > 0))
        throw Refusal("L, E and I must be positive");

    std::vector<double> given;
    for (const QJsonValue& v : array(c, "supports", true))
        given.push_back(number(v, "a support"));
    if (given.empty())
        throw Refusal("no support");
    std::vector<std::size_t> order(given.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return given[a] < given[b]; });

    BeamInput in;
    in.memberStart = 0;
    in.memberEnd = L;
    in.bendingStiffness = E * I / 1e6;   // N*mm^2 -> N*m^2
    std::vector<double> sx;
    for (std::size_t k : order) {
        if (given[k] < 0 || given[k] > L)
            throw Refusal("a support lies outside the member");
        if (!sx.empty() && given[k] == sx.back())
            throw Refusal("two supports at one position");
        sx.push_back(given[k]);
        in.supports.push_back({given[k], false});
    }
    for (const QJsonValue& v : array(c, "clamped", false)) {
        const double x = number(v, "a clamped support");
        auto it = std::find(sx.begin(), sx.end(), x);
        if (it == sx.end())
            throw Refusal("a clamped position is not a support");
        in.supports[static_cast<std::size_t>(it - sx.begin())].held = true;
    }
    const std::size_t e = sx.size();
    if (e == 1) {
        if (!in.supports[0].held)
            throw Refusal("a member on one support must be clamped there");
        in.oneSupport.leftSide = sx[0] > 0;
        in.oneSupport.rightSide = sx[0] < L;
    } else {
        for (std::size_t k = 1; k + 1 < e; ++k)
            if (in.supports[k].held)
                throw Refusal("an inner support cannot be clamped");
        if (e > 2 && ((in.supports[0].held && sx[0] > 0) || (in.supports[e - 1].held && sx[e - 1] < L)))
            throw Refusal("a clamped end support with an overhang beyond it needs two supports");
    }

    std::vector<BeamPointLoad> points;
    for (const QJsonValue& v : array(c, "points", false)) {
        const QJsonArray p = v.toArray();
        if (p.size() != 2)
            throw Refusal("a point load is [x, F]");
        const double x = number(p[0], "a point position");
        if (x < 0 || x > L)
            throw Refusal("a point load lies outside the member");
        points.push_back({x, number(p[1], "a point force") / 1000, 0});
    }
    std::vector<BeamDistributedLoad> pieces;
    for (const QJsonValue& v : array(c, "udl", false)) {
        const QJsonArray p = v.toArray();
        if (p.size() != 3)
            throw Refusal("a distributed load is [a, b, q]");
        const double a = number(p[0], "a load start"), b = number(p[1], "a load end");
        if (!(a < b) || a < 0 || b > L)
            throw Refusal("a distributed load must run forward inside the member");
        pieces.push_back({a, b, number(p[2], "a load intensity")});   // N/mm = kN/m
    }
    in.loads = beam_load_rows(points, pieces, sx);

    const BeamResult r = solve_beam(in);
    if (!r.ok)
        throw Refusal(r.error.toStdString());

    QJsonObject out;
    std::vector<double> reactions(e), moments(e);
    for (std::size_t k = 0; k < e; ++k) {
        reactions[order[k]] = r.reactions[k] * 1000;
        // A hinge at an end of the member carries no moment; the analysis
        // reads it off its integrated moment line, which leaves a residue
        // of a few ten-thousandths of the largest moment there.
        const bool hingedEnd = !in.supports[k].held && (sx[k] == 0 || sx[k] == L);
        moments[order[k]] = hingedEnd ? 0.0 : r.supportMoments[k] * 1000;
    }
    QJsonArray ra, ma, da;
    for (std::size_t k = 0; k < e; ++k) {
        ra.append(reactions[k]);
        ma.append(moments[k]);
    }
    std::vector<double> marks{0};
    for (double x : sx)
        marks.push_back(x);
    marks.push_back(L);
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
        double best = 0;
        for (const BeamSample& s : r.samples)
            if (s.x >= marks[k] && s.x <= marks[k + 1] && std::abs(s.y) > std::abs(best))
                best = s.y;
        da.append(best);
    }
    out.insert("reactions_N", ra);
    out.insert("support_moments_Nmm", ma);
    out.insert("max_deflection_mm", da);
    return out;
}

}   // namespace

int main(int argc, char** argv)
{
    return casefile::run_case_file(argc, argv, "beamcheck", run_case);
}
