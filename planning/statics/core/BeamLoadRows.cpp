/*
 * Collects the positions where loads act, start or end, sorts them into one row each, and sums
 * forces, moments and intensity per row.
 */
#include "BeamLoadRows.h"

#include <algorithm>

std::vector<BeamLoad> beam_load_rows(const std::vector<BeamPointLoad>& points,
                                     const std::vector<BeamDistributedLoad>& pieces,
                                     const std::vector<double>& supportX)
{
    auto intensity = [&](double x) {
        double q = 0;
        for (const auto& p : pieces)
            if (p.from <= x && x < p.to)
                q += p.q;
        return q;
    };
    std::vector<double> xs;
    for (const auto& p : points)
        xs.push_back(p.x);
    for (const auto& p : pieces) {
        if (!(p.to > p.from))
            continue;
        xs.push_back(p.from);
        xs.push_back(p.to);
    }
    for (double s : supportX) {
        // A piece from 0 to 3000 over a support at 1000 gives rows at 0, 1000.00005 and 3000; one
        // cut serves all pieces crossing there.
        const double split = s + kSupportSplit;
        for (const auto& p : pieces)
            if (p.from < split && split < p.to) {
                xs.push_back(split);
                break;
            }
    }
    std::sort(xs.begin(), xs.end());
    // Exact comparison suffices, here and when points are matched to rows below, because their
    // positions are copied unchanged.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    std::vector<BeamLoad> rows;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        BeamLoad r;
        r.x = xs[i];
        for (const auto& p : points)
            if (p.x == r.x) {
                r.force += p.force;
                r.moment += p.moment;
            }
        // The last row starts no stretch and gets no intensity.
        if (i + 1 < xs.size()) {
            // The intensity at the middle of the stretch: exact for pieces
            // whose ends are rows themselves.
            r.q = intensity((xs[i] + xs[i + 1]) / 2);
            if (r.q != 0)
                r.length = xs[i + 1] - xs[i];
        }
        rows.push_back(r);
    }
    return rows;
}
