/*
 * Turns the support and force rows of the tables into solver input, runs the beam analysis and
 * writes the support forces into copies of the rows. Distributed loads are merged first; without a
 * member or a support the stage ends there. One support is solved in a single pass under the rule
 * for its kind. Two or more get a final pass on rows whose small angle brackets have become force
 * couples, sorted and freed of duplicates; a pass before it supplies the bracket forces when one
 * is needed.
 */
#include "BeamStage.h"

#include "SysUtils.h"
#include "VectorUnit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// An empty cell counts as 0 in the arithmetic here; only the sort of the force rows keeps empty
// and 0 apart.
double v(const OptNum& n) { return n.value_or(0.0); }

// Cuts toward zero: 2.9 gives 2, -0.5 gives 0. An empty cell gives 0 as well, which the bracket
// code takes as a left end.
int direction_of(const StageSupportRow& s)
{
    return static_cast<int>(std::trunc(v(s.Richtung)));
}

BeamSupportRow kind_of(const StageSupportRow& s)
{
    return {v(s.X1), s.LK, s.Bauteil, direction_of(s)};
}

// The braces fill BeamLoad by position (x, force, moment, q, length), so a field moved there must
// be moved here too. The row order is kept, because the solver wants ascending x.
std::vector<BeamLoad> load_rows(const std::vector<StageLoadRow>& rows)
{
    std::vector<BeamLoad> out;
    out.reserve(rows.size());
    for (const StageLoadRow& r : rows)
        out.push_back({v(r.X1), v(r.Kraft), v(r.Moment), v(r.Querkraft), v(r.BE)});
    return out;
}

std::vector<double> support_x(const std::vector<StageSupportRow>& rows)
{
    std::vector<double> x;
    for (const auto& r : rows)
        x.push_back(v(r.X1));
    return x;
}

// Rows whose X1 equals the one before go.
void drop_duplicate_supports(std::vector<StageSupportRow>& rows)
{
    // Compares neighbours only, so the rows must already be sorted by X1. Of equal rows the first
    // stays, with its own kind and C3.
    std::vector<StageSupportRow> kept;
    kept.reserve(rows.size());
    for (auto& r : rows)
        if (kept.empty() || v(kept.back().X1) != v(r.X1))
            kept.push_back(std::move(r));
    rows = std::move(kept);
}

// Rows at one position become one row carrying the sums.
void merge_duplicate_loads(std::vector<StageLoadRow>& rows)
{
    // Needs sorted rows too. Rows of 2 kN and 3 kN at x = 500 leave one row of 5 kN, which keeps
    // source, Richtung and Bezeichnung of the first.
    std::vector<StageLoadRow> kept;
    kept.reserve(rows.size());
    for (auto& r : rows) {
        if (!kept.empty() && v(kept.back().X1) == v(r.X1)) {
            StageLoadRow& k = kept.back();
            k.Kraft = v(k.Kraft) + v(r.Kraft);
            k.Moment = v(k.Moment) + v(r.Moment);
            k.Querkraft = v(k.Querkraft) + v(r.Querkraft);
            k.BE = v(k.BE) + v(r.BE);
            continue;
        }
        kept.push_back(std::move(r));
    }
    rows = std::move(kept);
    sort_stage_loads(rows);
}

// source stays -1, the mark of a row added by the stage. The cells not set here stay empty and
// reach the solver as 0.
StageLoadRow force_row(double x, double force)
{
    StageLoadRow r;
    r.X1 = x;
    r.Kraft = force;
    r.Richtung = 1;
    r.Bezeichnung = QStringLiteral("Kraft");
    return r;
}

struct Pass {
    BeamInput input;
    BeamResult result;
};

// Leaves the supports and the one-support rule to the caller. samples keeps its default of true,
// so a pass that needs no deflection list must switch it off.
BeamInput base_input(const BeamStageInput& in, double G, const std::vector<StageLoadRow>& loads)
{
    BeamInput b;
    b.memberStart = in.memberStart;
    b.memberEnd = in.memberEnd;
    b.bendingStiffness = in.bendingStiffness;
    b.selfWeight = G;
    b.loads = load_rows(loads);
    b.distribution = in.distribution;
    return b;
}

// The supports of a member on two or more supports with the end supports
// that hold it; the rule differs between two and more supports.
std::vector<BeamSupport> span_supports(const std::vector<StageSupportRow>& rows, int k)
{
    std::vector<BeamSupport> s;
    const std::size_t e = rows.size();
    for (std::size_t i = 0; i < e; ++i) {
        // Inner supports of a longer member keep held = false, since the solver lets only end
        // supports be held.
        BeamSupport b{v(rows[i].X1), false};
        const BeamSupportRow kind = kind_of(rows[i]);
        if (e == 2)
            b.held = i == 0 ? holds_first_of_two(kind, k) : holds_last_of_two(kind);
        else if (i == 0)
            b.held = holds_first_of_many(kind, k);
        else if (i == e - 1)
            b.held = holds_last_of_many(kind);
        s.push_back(b);
    }
    return s;
}

}   // namespace

// x is padded to seven places before the decimal mark, so 1234.5 starts with 0001234. The moment
// is written with the sign it comes with, sagging positive.
QString beam_list_line(double x, double y, double yTotal, const QString& sectionModulus, double sagging)
{
    return FormatFloat("0000000.00", x) + ';' + FormatFloat("0.0000", y) + ';' + FormatFloat("0.0000", yTotal) + ';'
        + sectionModulus + ';' + FormatFloat("0.0000", sagging) + ";;";
}

void sort_stage_loads(std::vector<StageLoadRow>& rows)
{
    // The first number of the pair decides before the value does, so an empty X1 comes even before
    // -100.
    auto key = [](const OptNum& n) { return n ? std::make_pair(1, *n) : std::make_pair(0, 0.0); };
    auto before = [&](const StageLoadRow& a, const StageLoadRow& b) {
        const OptNum StageLoadRow::*cols[] = {&StageLoadRow::X1, &StageLoadRow::Kraft, &StageLoadRow::Moment,
                                              &StageLoadRow::Querkraft, &StageLoadRow::BE, &StageLoadRow::Richtung};
        for (auto c : cols) {
            const auto ka = key(a.*c), kb = key(b.*c);
            if (ka != kb)
                return ka < kb;
        }
        return false;
    };
    // The rows mostly come in order already; a stable sort would keep them
    // as they are. A NaN orders nothing: rows holding one always go through
    // the sort.
    auto orderable = [](const StageLoadRow& r) {
        auto nan = [](const OptNum& n) { return n && std::isnan(*n); };
        return !(nan(r.X1) || nan(r.Kraft) || nan(r.Moment) || nan(r.Querkraft) || nan(r.BE) || nan(r.Richtung));
    };
    // Without NaN the order of two rows is that of their first column that
    // differs, an empty value before any number: the same as `before`, one
    // column after the other without building the keys.
    auto notBefore = [](const StageLoadRow& a, const StageLoadRow& b) {
        for (const OptNum StageLoadRow::*col : {&StageLoadRow::X1, &StageLoadRow::Kraft, &StageLoadRow::Moment,
                                                &StageLoadRow::Querkraft, &StageLoadRow::BE, &StageLoadRow::Richtung}) {
            const OptNum &x = a.*col, &y = b.*col;
            // If just one cell is filled, the empty one comes first: a filled a is then not before
            // b, an empty a is.
            if (x.has_value() != y.has_value())
                return x.has_value();
            if (x && *x != *y)
                return *y < *x;
        }
        // Rows equal in all six columns count as in order, so duplicates alone do not start the
        // sort.
        return true;
    };
    bool inOrder = true;
    // The later row is passed first: the list is in order as long as no row belongs before its
    // predecessor. The loop ends at the first break.
    for (std::size_t i = 0; i < rows.size() && inOrder; ++i)
        inOrder = orderable(rows[i]) && (i == 0 || notBefore(rows[i], rows[i - 1]));
    if (!inOrder)
        std::stable_sort(rows.begin(), rows.end(), before);
}

BeamStageOutput run_beam_stage(const BeamStageInput& in)
{
    // The merge of the distributed loads and the sorts work in floating
    // point: at full speed only with the vector unit's upper state cleared
    // (see VectorUnit.h).
    clear_upper_vector_state();
    BeamStageOutput out;
    out.supports = in.supports;
    out.loads = in.loads;
    const int k = in.construction;
    const double G = k >= 1 ? 0.0 : in.selfWeight;
    const std::size_t e = in.supports.size();

    // Reads the support positions at the time of the call. The second call, after brackets have
    // moved and rows were added, therefore works with the new positions.
    auto merge = [&]() {
        if (in.mergeDistributed)
            in.mergeDistributed(out.loads, support_x(out.supports));
    };
    // Stands before the early return, so the loads come out merged even when nothing is solved.
    merge();
    if (!in.memberFound || e == 0)
        return out;

    std::vector<double> fixedX;
    BeamResult result;
    if (e == 1) {
        StageSupportRow& row = out.supports[0];
        const OneSupportSetup setup = one_support_setup(kind_of(row), k, in.memberStart, in.memberEnd);
        BeamInput b = base_input(in, G, out.loads);
        // A lone support has to take the moment as well, otherwise the member would turn about it;
        // held is set whatever the kind.
        b.supports = {{v(row.X1), true}};
        b.oneSupport = setup.rule;
        if (setup.moveSupport)
            row.X1 = setup.newX;   // the calculation keeps the position read
        for (double x : setup.fixedPoints)
            fixedX.push_back(x);
        out.refusals = setup.refusals;
        result = solve_beam(b);
        out.loadRows = std::move(b.loads);
        // After a failed solve X3 keeps the value it was read with.
        if (result.ok)
            out.supports[0].X3 = result.reactions[0];
    } else {
        // Taken from the rows as read and not renewed after the clean-up, whereas span_supports
        // counts the rows it is given.
        const bool two = e == 2;
        // Pass 0 on the tables as they stand.
        BeamInput b0 = base_input(in, G, out.loads);
        // b0 copies supports and loads before any bracket is changed. The solve may start later,
        // when a row has already moved, and still sees the unchanged tables.
        b0.supports = span_supports(out.supports, k);
        b0.samples = false;   // pass 0 gives the bracket forces only
        // Solved when a bracket first asks for it: without small angle
        // brackets nothing reads it.
        std::optional<BeamResult> pass0;
        // The result is kept, so brackets at both ends cost one solve and take their forces from
        // the same state.
        const auto r0 = [&]() -> const BeamResult& {
            if (!pass0)
                pass0 = solve_beam(b0);
            return *pass0;
        };

        // Pass 1: small angle brackets at the member ends become a force
        // couple from their pass-0 force; duplicates are cleaned up.
        auto reaction = [&](std::vector<double> BeamSpanData::*a, std::size_t i) {
            // A failed pass 0 or a span outside the vector gives a force of 0 instead of an
            // invalid access.
            const BeamResult& r = r0();
            return r.ok && i < (r.spans.*a).size() ? (r.spans.*a)[i] : 0.0;
        };
        if (!in.firePicture) {
            if (two) {
                // With two supports the factor comes from the whole member length; the branch for
                // more supports uses the length of the end span.
                const double kf = bracket_couple_factor(in.memberEnd - in.memberStart);
                StageSupportRow& first = out.supports.front();
                if (const int size = small_angle_bracket_size(first.Bauteil); size > 0) {
                    const double W = StrToFloat(in.sectionModulus);
                    // Span 1 is the only span between two supports; index 0 holds the left
                    // overhang.
                    const double Pc = bracket_couple_force(reaction(&BeamSpanData::reactionLeft, 1), W, kf);
                    const double x0 = v(first.X1), d = bracket_support_shift(size);
                    // Support and added force stand on opposite sides of the old position, 2d
                    // apart. With x0 = 1000 and d = 20 the support goes to 980 and the force to
                    // 1020; C3 takes the same force with opposite sign.
                    first.X1 = x0 - d;
                    first.C3 = -Pc;
                    out.loads.push_back(force_row(x0 + d, Pc));
                    sort_stage_loads(out.loads);
                }
                StageSupportRow& last = out.supports.back();
                if (const int size = small_angle_bracket_size(last.Bauteil); size > 0) {
                    const double W = StrToFloat(in.sectionModulus);
                    const double Pc = bracket_couple_force(reaction(&BeamSpanData::reactionRight, 1), W, kf);
                    const double x0 = v(last.X1), d = bracket_support_shift(size);
                    // Mirror image of the first support: the support moves right, the force stands
                    // left of x0. The second added row carries no force and only puts its position
                    // into the table.
                    last.X1 = x0 + d;
                    last.C3 = -Pc;
                    out.loads.push_back(force_row(x0 - d, Pc));
                    out.loads.push_back(force_row(x0 + bracket_far_row_shift(size), 0));
                }
            } else {
                // Number of the last span between supports: four supports have spans 1 to 3.
                const std::size_t last = e - 1;
                for (StageSupportRow& row : out.supports) {
                    const int size = small_angle_bracket_size(row.Bauteil);
                    const int r = direction_of(row);
                    // Directions 0 and 2 mean a left end, 1 and 3 a right end, wherever the row
                    // stands in the table. Rows with other directions stay unchanged.
                    if (size == 0 || r < 0 || r > 3)
                        continue;
                    const bool leftEnd = r == 0 || r == 2;
                    const std::size_t span = leftEnd ? 1 : last;
                    const BeamSpanData& d0 = r0().spans;
                    const double L = r0().ok ? d0.spanEnd[span] - d0.spanStart[span] : 0.0;
                    const double R = leftEnd ? reaction(&BeamSpanData::reactionLeft, 1)
                                             : reaction(&BeamSpanData::reactionRight, last);
                    const double W = StrToFloat(in.sectionModulus);
                    const double Pw = bracket_couple_force(R, W, bracket_couple_factor(L));
                    const double x0 = v(row.X1), d = bracket_support_shift(size);
                    row.X1 = leftEnd ? x0 - d : x0 + d;
                    row.C3 = -Pw;
                    out.loads.push_back(force_row(leftEnd ? x0 + d : x0 - d, Pw));
                    if (leftEnd)
                        sort_stage_loads(out.loads);
                    else
                        out.loads.push_back(force_row(x0 + bracket_far_row_shift(size), 0));
                }
            }
        }
        // The rows added for a right end were only appended; merging duplicates needs them in
        // order.
        sort_stage_loads(out.loads);
        if (!two) {
            StageLoadRow end;
            end.X1 = in.memberEnd;
            // Zeros rather than empty cells: if a row already stands at the member end, the merge
            // adds nothing to its sums.
            end.Kraft = end.Moment = end.Querkraft = end.BE = 0.0;
            out.loads.push_back(end);
            sort_stage_loads(out.loads);
        }
        // A moved bracket can pass its neighbour; the table's order is by X1.
        std::stable_sort(out.supports.begin(), out.supports.end(),
                         [](const StageSupportRow& a, const StageSupportRow& b) { return v(a.X1) < v(b.X1); });
        drop_duplicate_supports(out.supports);
        merge_duplicate_loads(out.loads);
        merge();

        // The supports are counted again: the clean-up may have removed some.
        if (out.supports.size() < 2)
            return out;
        BeamInput b1 = base_input(in, G, out.loads);
        b1.supports = span_supports(out.supports, k);
        result = solve_beam(b1);
        out.loadRows = std::move(b1.loads);
        // Reactions come in the order of b1.supports, built row by row from out.supports. Sorting
        // or removing rows between the two would put forces on the wrong supports.
        if (result.ok)
            for (std::size_t i = 0; i < out.supports.size(); ++i)
                out.supports[i].X3 = result.reactions[i];
    }

    out.solved = result.ok;
    if (fixedX.empty()) {
        out.samples = std::move(result.samples);
    } else {
        // The fixed points lead the list with zero deflection, moment and shear, whatever their x,
        // and are listed even if the solve failed.
        for (double x : fixedX)
            out.samples.push_back({x, 0, 0, 0, 0});
        out.samples.insert(out.samples.end(), result.samples.begin(), result.samples.end());
    }
    // The samples are handed over above; clearing them keeps the list from being returned a second
    // time inside result.
    result.samples.clear();
    out.result = std::move(result);
    return out;
}
