/*
 * Calculates a frame portal by unrolling it into one straight chain: up post V1, along level 1,
 * back along post V2. unroll_frame sets up the members with their fixed-end forces,
 * distribute_moments balances the joints, and the bending functions then integrate the deflection
 * lines member by member. run_frame_statics keeps the order this needs: the bending starts from
 * balanced moments, and levels 2 and 3 start from slopes the posts leave in FrameBending. Loads
 * are tied to a level by load_level throughout, so changing its rule moves loads in all steps at
 * once. Inside the chain, lengths are mm, forces N and moments N*mm.
 */
#include "FrameStatics.h"

#include <algorithm>
#include <cmath>

namespace framestatics {

double round_to(double value, int decimals)
{
    const double f = std::pow(10.0, decimals);
    // The patterns round the decimal value half away from zero; the small
    // nudge keeps 2.675 from falling to 2.67 through its binary form.
    const double scaled = value * f;
    // The nudge follows the sign, so negative values round away from zero too: -2.675 becomes
    // -2.68. It acts on the scaled value, so it is a billionth of the last kept digit.
    const double r = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
    return r / f;
}

namespace {

// Direction from a level's height mark H to its profile axis: half the profile height is added, on
// a standing frame subtracted. With d = 80 and H = 1500 the axis is at 1540 hung and at 1460
// standing.
int frame_sign(FrameVariant v)
{
    return v == FrameVariant::Standing ? -1 : 1;
}

}  // namespace

int load_height(const FrameLoad& load, FrameVariant variant, int ceiling_y)
{
    // Heights are measured from the support the posts start at. For a hung frame that is the
    // ceiling, so y = 1800 under a ceiling at 3000 becomes 1200.
    return variant == FrameVariant::Hung ? ceiling_y - load.y : load.y;
}

int load_level(const FramePortal& p, const FrameLoad& load)
{
    // Picks the level whose profile axis is nearest to the load. Hung levels with H = 1500 and 700
    // and d = 80 have their axes at 1540 and 740; a load at 1200 goes to index 0, one at 1000 to
    // index 1, and one at exactly 1140 is 400 mm from both and gets -1. With a single level the
    // distance does not matter.
    const int levels = std::clamp(p.levels, 1, 3);
    if (levels == 1)
        return 0;
    const double z = load_height(load, p.variant, p.ceiling_y);
    int best = -1;
    double bestDistance = 0;
    bool tie = false;
    for (int k = 0; k < levels; ++k) {
        const double axis = p.level[k].H + frame_sign(p.variant) * p.level[k].d / 2.0;
        const double distance = std::abs(z - axis);
        if (best < 0 || distance < bestDistance) {
            best = k;
            bestDistance = distance;
            // A nearer level cancels a tie found among the ones before it; the tie counts only if
            // it is for the smallest distance.
            tie = false;
        } else if (distance == bestDistance) {
            tie = true;
        }
    }
    return tie ? -1 : best;
}

std::vector<FrameLoad> unassigned_loads(const FramePortal& p)
{
    // These are the ties of load_level. The other steps compare its result with a level index or
    // skip -1, so such loads enter no level and no post; with one level the list stays empty.
    std::vector<FrameLoad> out;
    for (const FrameLoad& load : p.loads)
        if (load_level(p, load) < 0)
            out.push_back(load);
    return out;
}

PostJointLoads post_joint_loads(const FramePortal& p, int span)
{
    PostJointLoads j;
    for (const FrameLoad& load : p.loads) {
        // Exactly on a post axis counts as the post's load; 1 mm inside the span it belongs to the
        // level instead. The level steps leave out x = 0 and x = span, so no load is taken twice.
        if (load.x != 0 && load.x != span)
            continue;
        const int k = load_level(p, load);
        if (k < 0)
            continue;
        (load.x == 0 ? j.left : j.right)[k] += round_to(load.P, 4);
    }
    return j;
}

ClampedBeamEnds clamped_point_load(double P, double a, double L)
{
    ClampedBeamEnds r;
    // a is the distance from the left end and L must not be 0. P = 1000 at a = 250 on L = 1000
    // gives RA = 843.75, RB = 156.25, MA = 140625 and MB = -46875: the reactions add up to P, and
    // the end moments have opposite signs.
    const double b = L - a;
    r.RA = P * b * b * (L + 2 * a) / (L * L * L);
    r.RB = P * a * a * (L + 2 * b) / (L * L * L);
    r.MA = P * a * b * b / (L * L);
    r.MB = -P * a * a * b / (L * L);
    return r;
}

std::vector<FrameLoad> distributed_load_pieces(int x, int y, double Q, double L)
{
    std::vector<FrameLoad> pieces;
    // Rounding happens per piece, so the sum may miss Q by a fraction of a thousandth: Q = 1000
    // gives 11 pieces of 90.9091, together 1000.0001. With x = 0 and L = 1100 they stand at 50,
    // 150 and so on to 1050.
    const double piece = round_to(Q / 11.0, 4);
    for (int k = 0; k < 11; ++k)
        pieces.push_back({static_cast<int>(round_to(x + (k + 0.5) * L / 11.0, 0)), y, piece});
    return pieces;
}

// ------------------------------------------------------------- the chain

namespace {

// Chain coordinates of the joints: post V1 from its support, level 1, post
// V2 back to its support.
std::vector<double> chain_coordinates(const FramePortal& p)
{
    const int n = connection_points(p);
    const double sg = frame_sign(p.variant);
    // There are n + 2 coordinates for n + 1 members. Without a variant they are all 0, so the
    // members get length 0 and the later steps treat them as having no stiffness share and no
    // line.
    if (p.variant == FrameVariant::None)
        return std::vector<double>(static_cast<size_t>(n + 2), 0.0);
    const double d1 = p.level[0].d, d2 = p.level[1].d, d3 = p.level[2].d;
    if (n == 2) {
        // Cut to whole mm so that load positions can be compared with the joints. Hung with S1 =
        // S2 = 1500, d1 = 41 and L1 = 1000: the joints lie at 1520 and 2520, the end at 4040.
        const double a1 = std::trunc(p.S1 + sg * d1 / 2);
        const double a2 = a1 + p.L1;
        return {0, a1, a2, std::trunc(a2 + p.S2 + sg * d1 / 2)};
    }
    if (n == 4) {
        // g is the level-2 axis and c the level-1 axis, both from the support of post V1. On the
        // way back the distance c2 - g comes first, because the chain reaches level 2 after level
        // 1 on post V2.
        const double g = p.level[1].H + sg * d2 / 2;
        const double c = p.S1 + sg * d1 / 2;
        const double c2 = p.S2 + sg * d1 / 2;
        return {0, g, c, c + p.L1, c + p.L1 + (c2 - g), c + p.L1 + c2};
    }
    const double p3 = p.level[2].H + sg * d3 / 2, p2 = p.level[1].H + sg * d2 / 2, p1 = p.level[0].H + sg * d1 / 2;
    // The three post segments are cut to whole mm one by one and then used in mirrored order for
    // post V2, so both posts are equally long here and S1 and S2 play no part. Axes at 540, 1040
    // and 1540 with L1 = 1000 give 0, 540, 1040, 1540, 2540, 3040, 3540, 4080.
    const double J = std::trunc(p3), K = std::trunc(p2 - p3), M = std::trunc(p1 - p2);
    const double T = J + K + M + p.L1;
    return {0, J, J + K, J + K + M, T, T + M, T + M + K, T + M + K + J};
}

}  // namespace

LevelEndForces level_fixed_end_forces(const FramePortal& p, int index, int L)
{
    const FrameLevel& lv = p.level[index];
    ClampedBeamEnds sum;
    for (const FrameLoad& load : p.loads) {
        // Loads on a post axis are left out, and the strict limits also keep L above 0 for the
        // division in clamped_point_load.
        if (0 < load.x && load.x < L && load_level(p, load) == index) {
            const ClampedBeamEnds e = clamped_point_load(round_to(load.P, 4), load.x, L);
            sum.RA += e.RA;
            sum.RB += e.RB;
            sum.MA += e.MA;
            sum.MB += e.MB;
        }
    }
    // kg/m becomes N/mm. With G = 10 and L = 1000 the level weighs W = 98.1 N; each end takes
    // 49.05 N and a moment of 8175 N*mm, positive on the left and negative on the right like the
    // load moments.
    const double q = round_to(lv.section.G, 3) / 1000.0 * 9.81;
    const double W = L * q;
    LevelEndForces f;
    f.KL = round_to(W / 2 + sum.RA, 8);
    f.KR = round_to(W / 2 + sum.RB, 8);
    f.ML = round_to(double(L) * W / 12 + sum.MA, 8);
    f.MR = round_to(sum.MB - double(L) * W / 12, 8);
    return f;
}

FrameChain unroll_frame(const FramePortal& p)
{
    FrameChain chain;
    chain.n = connection_points(p);
    const std::vector<double> a = chain_coordinates(p);
    const int count = chain.n + 1;
    // Level 1 sits in the middle of the chain: index 1 of 3 members, 2 of 5 or 3 of 7. Members
    // with a smaller index belong to post V1, those with a larger one to post V2.
    chain.level_member = chain.n / 2;

    for (int j = 0; j < count; ++j) {
        ChainMember m;
        m.post = j != chain.level_member;
        m.start = a[j];
        m.end = a[j + 1];
        m.length = static_cast<int>(std::trunc(m.end - m.start));
        // Loads stand at whole mm, so the member ends are cut first and L is counted between them.
        // m.length cuts the difference instead and can be 1 mm shorter: from 20.5 to 100 gives L =
        // 80 but length 79.
        const int s0 = static_cast<int>(std::trunc(m.start));
        const int s1 = static_cast<int>(std::trunc(m.end));
        const double L = s1 - s0;
        for (const FrameLoad& load : p.loads) {
            const int x = load.x + s0;
            if (s0 < x && x < s1 && load_level(p, load) == 0) {
                const ClampedBeamEnds e = clamped_point_load(round_to(load.P, 4), x - s0, L);
                m.RA += e.RA;
                m.RB += e.RB;
                m.MA += e.MA;
                m.MB += e.MB;
            } else if (x == s0) {
                // load.x = 0 falls on s0 for whichever member is being handled, so this sum holds
                // the loads on the axis of post V1 from all levels, not just level 1.
                m.node_sum += round_to(load.P, 4);
            }
        }
        double G = 0;
        if (!m.post) {
            G = round_to(p.level[0].section.G, 3);
            // Levels 2 and 3 span the same x range as level 1.
            if (chain.n >= 4) {
                chain.has_level2 = true;
                chain.level2 = level_fixed_end_forces(p, 1, static_cast<int>(L));
            }
            if (chain.n >= 6) {
                chain.has_level3 = true;
                chain.level3 = level_fixed_end_forces(p, 2, static_cast<int>(L));
            }
        } else {
            // A post carries no member load here; only the node sum stays.
            m.RA = m.RB = m.MA = m.MB = 0;
        }
        // G stays 0 for a post, so its reactions and moments come out as 0 and the chain carries
        // the weight of level 1 alone.
        const double W = L * (G / 1000.0 * 9.81);
        m.RA = round_to(m.RA + W / 2, 8);
        m.RB = round_to(m.RB + W / 2, 8);
        m.MA = round_to(m.MA + L * W / 12, 8);
        m.MB = round_to(m.MB - L * W / 12, 8);
        m.node_sum = round_to(m.node_sum, 8);
        chain.members.push_back(m);
    }
    return chain;
}

// ------------------------------------------------- moment distribution

std::vector<BalancedMember> distribute_moments(const std::vector<int>& lengths, const std::vector<double>& Iy,
                                               const std::vector<double>& M_start,
                                               const std::vector<double>& M_end)
{
    const int members = static_cast<int>(lengths.size());
    // Moment distribution on a grid laid out like a hand calculation. Member j has its start
    // moment in column 3j+1, a middle column for the joint sums and its end moment in 3j+3; the
    // rows are the successive steps. The four vectors must have one entry per member.
    const int cols = 3 * members + 1;  // column 0 holds captions
    const int last = cols - 1;
    std::vector<std::vector<double>> g(160, std::vector<double>(static_cast<size_t>(cols), 0.0));
    std::vector<double> mu(static_cast<size_t>(cols), 0.0);
    auto cell = [&](int c, int r) -> double& { return g[static_cast<size_t>(r)][static_cast<size_t>(c)]; };
    auto len = [&](int mid) { return lengths[static_cast<size_t>((mid - 2) / 3)]; };
    auto iy = [&](int mid) { return Iy[static_cast<size_t>((mid - 2) / 3)]; };

    std::vector<double> row3(static_cast<size_t>(cols), 0.0);
    for (int j = 0; j < members; ++j) {
        row3[static_cast<size_t>(3 * j + 1)] = M_start[static_cast<size_t>(j)];
        row3[static_cast<size_t>(3 * j + 3)] = M_end[static_cast<size_t>(j)];
    }
    for (int x = 1; x < cols; ++x)
        cell(x, 3) = row3[static_cast<size_t>(x)];

    // Distribution factors at every joint.
    for (int d = 5; d < cols; d += 3) {
        // A joint shares its unbalanced moment by Iy/length; E and the factor 4 are the same on
        // both sides and cancel. Equal Iy with lengths 500 and 1000 gives 2/3 and 1/3. A member of
        // length 0 gets no share, and with no stiffness at all both shares are 0 instead of a
        // division by 0.
        const double k1 = len(d - 3) > 0 ? iy(d - 3) / len(d - 3) : 0.0;
        const double k2 = len(d) > 0 ? iy(d) / len(d) : 0.0;
        const double sum = k1 + k2;
        mu[static_cast<size_t>(d - 2)] = sum != 0 ? k1 / sum : 0.0;
        mu[static_cast<size_t>(d - 1)] = sum != 0 ? k2 / sum : 0.0;
    }
    auto m = [&](int c) { return mu[static_cast<size_t>(c)]; };
    auto sum_rows = [&](int c, int r0, int r1) {
        double s = 0;
        for (int r = r0; r <= r1; ++r)
            s += cell(c, r);
        return s;
    };

    // First pass, left to right.
    for (int d = 2; d < cols; d += 3) {
        if (d == 2) {
            // Column 1 is the fixing of post V1, where no joint is balanced. It starts from 0 and
            // just collects what is carried over to it.
            cell(1, 3) = 0;
            cell(1, 6) = 0;
        } else {
            const int h = d - 2, e = d - 1;
            // h is the end of the member before the joint, e the start of the member after it.
            // Both take their share of -S, and half of each share goes to the far end: to the
            // right into row 4, which the next joint reads in this same pass, to the left into row
            // 7, which waits for the first cycle.
            const double S = cell(h, 3) + cell(e, 3) + cell(h, 4) + cell(e, 4);
            cell(d - 3, 5) = S;
            cell(h, 5) = -S * m(h);
            cell(d - 4, 7) = -S * m(h) / 2;
            cell(e, 5) = -S * m(e);
            cell(d + 1, 4) = -S * m(e) / 2;
            cell(h, 6) = sum_rows(h, 3, 5);
            cell(e, 6) = sum_rows(e, 3, 5);
        }
        if (d + 1 == last)
            cell(d + 1, 6) = sum_rows(d + 1, 3, 5);
    }

    // Eighteen cycles, each a backward and a forward pass; no convergence test.
    for (int i = 0; i < 18; ++i) {
        // A cycle uses rows b+6 to b+14: sums from before, carry-overs and balancing, sums at
        // b+10, the same again, sums at b+14. That last row is row b+6 of the next cycle, so the
        // rows advance by 8.
        const int b = 8 * i;
        for (int x = last; x >= 1; --x) {
            if (x % 3 != 2)
                continue;
            if (x + 1 == last) {
                cell(x + 1, b + 10) = sum_rows(x + 1, b + 6, b + 9);
            } else {
                const int f = x + 1, u = x + 2;
                // A carry-over arriving in row b+8 during this pass is not part of C. It stays in
                // the sums of rows b+10 and b+14 and is balanced by the next cycle, whose C starts
                // from those sums.
                const double C = cell(u, b + 6) + cell(f, b + 6) + cell(u, b + 7) + cell(f, b + 7);
                cell(x, b + 9) = C;
                cell(f, b + 9) = -C * m(f);
                cell(x - 1, b + 8) = -C * m(f) / 2;
                cell(u, b + 9) = -C * m(u);
                cell(x + 4, b + 11) = -C * m(u) / 2;
                cell(u, b + 10) = sum_rows(u, b + 6, b + 9);
                cell(f, b + 10) = sum_rows(f, b + 6, b + 9);
            }
            if (x == 2)
                cell(1, b + 10) = sum_rows(1, b + 6, b + 9);
        }
        for (int x = 1; x <= last; ++x) {
            if (x % 3 != 2)
                continue;
            if (x == 2) {
                cell(1, b + 14) = sum_rows(1, b + 10, b + 13);
            } else {
                const int t = x - 2, o = x - 1;
                // Here the joint reads just the carry-overs that came in since the backward pass:
                // row b+11 from that pass and row b+12 from the joint to the left. What it sends
                // left goes to row b+15, which is row b+7 of the next cycle.
                const double B = cell(t, b + 11) + cell(o, b + 11) + cell(t, b + 12) + cell(o, b + 12);
                cell(x - 3, b + 13) = B;
                cell(t, b + 13) = -B * m(t);
                cell(x - 4, b + 15) = -B * m(t) / 2;
                cell(o, b + 13) = -B * m(o);
                cell(x + 1, b + 12) = -B * m(o) / 2;
                cell(t, b + 14) = sum_rows(t, b + 10, b + 13);
                cell(o, b + 14) = sum_rows(o, b + 10, b + 13);
            }
            if (x + 1 == last)
                cell(x + 1, b + 14) = sum_rows(x + 1, b + 10, b + 13);
        }
    }

    std::vector<BalancedMember> out(static_cast<size_t>(members));
    for (int j = 0; j < members; ++j) {
        BalancedMember& bm = out[static_cast<size_t>(j)];
        const int s = 3 * j + 1, e = 3 * j + 3;
        bm.M_start_before = row3[static_cast<size_t>(s)];
        bm.M_end_before = row3[static_cast<size_t>(e)];
        // Row 150 is the closing sum of the eighteenth cycle: 8 * 17 + 14. The number of cycles,
        // this row and the 160 rows of the grid belong together and have to change together.
        bm.M_start = cell(s, 150);
        bm.M_end = cell(e, 150);
        const int L = lengths[static_cast<size_t>(j)];
        // A change of the end moments needs a pair of shear forces to balance it. Changes of 3000
        // and 2000 N*mm on 1000 mm give 5 N, which bending_inputs passes on to correct the start
        // reaction.
        bm.dV = L != 0 ? ((bm.M_end - bm.M_end_before) + (bm.M_start - bm.M_start_before)) / L : 0.0;
    }
    return out;
}

std::vector<BalancedMember> distribute_moments(const FramePortal& portal, const FrameChain& chain)
{
    std::vector<int> lengths;
    std::vector<double> iy, ms, me;
    const int lm = chain.level_member;
    for (size_t j = 0; j < chain.members.size(); ++j) {
        const ChainMember& m = chain.members[j];
        lengths.push_back(m.length);
        // Members take their section by position in the chain, in the same split as in
        // unroll_frame, and Iy is rounded as its edit holds it.
        const FrameSection& sec = static_cast<int>(j) < lm ? portal.post1
                                  : static_cast<int>(j) == lm ? portal.level[0].section
                                                              : portal.post2;
        iy.push_back(round_to(sec.Iy, 3));
        ms.push_back(m.MA);
        me.push_back(m.MB);
    }
    // The levels' end moments replace the posts' moments at the joint
    // columns of the unrolled frame (start column 3j+1, end column 3j+3).
    auto at_column = [&](int col, double v) {
        const int j = (col - 1) / 3;
        if ((col - 1) % 3 == 0)
            ms[static_cast<size_t>(j)] = v;
        else
            me[static_cast<size_t>(j)] = v;
    };
    // Columns 3 and 12 are the ends of members 0 and 3, where posts V1 and V2 meet level 2.
    // Balancing reads the sum at a joint, so it is enough to put the level's moment on one side of
    // it.
    if (chain.n == 4 && chain.has_level2) {
        at_column(3, chain.level2.ML);
        at_column(12, chain.level2.MR);
    } else if (chain.n == 6) {
        // With three levels the posts meet level 3 at columns 3 and 18 and level 2 at columns 6
        // and 15, since level 3 is the one nearest to the fixings.
        if (chain.has_level2) {
            at_column(6, chain.level2.ML);
            at_column(15, chain.level2.MR);
        }
        if (chain.has_level3) {
            at_column(3, chain.level3.ML);
            at_column(18, chain.level3.MR);
        }
    }
    return distribute_moments(lengths, iy, ms, me);
}

// --------------------------------------------------------- bending lines

namespace {

struct BeamState {
    double w = 0, phi = 0, M = 0, V = 0;
};

// Closed-form state at x of a beam with initial parameters and a uniform load.
BeamState beam_state(double w0, double phi0, double M0, double V0, double q, double EI, double x)
{
    // M0 is the start moment and V0 the negative start reaction, so M falls along the beam until
    // loads bring it back up. For the load of 1000 at 250 on 1000 mm, M runs from 140625 to
    // -70312.5 under the load and to 46875 at the end, the negative of the end moment MB.
    BeamState s;
    s.w = w0 + phi0 * x + M0 * x * x / (2 * EI) + V0 * x * x * x / (6 * EI) + q * x * x * x * x / (24 * EI);
    s.phi = phi0 + M0 * x / EI + V0 * x * x / (2 * EI) + q * x * x * x / (6 * EI);
    s.M = M0 + V0 * x + q * x * x / 2;
    s.V = V0 + q * x;
    return s;
}

BendingPoint bending_point(double pos, const BeamState& s)
{
    // The lines carry moments in N*m and with the opposite sign to the chain: a state of 140625
    // N*mm becomes -140.625. Deflection and slope keep their sign.
    return {round_to(pos, 1), round_to(s.w, 6), round_to(-s.M / 1000.0, 6), round_to(s.phi, 8)};
}

// Sum of the loads of level `index` per level position 0..last. The
// positions 0 and `span` lie on the post axes: the posts carry those loads
// (post_joint_loads), so nothing is added there.
std::vector<double> loads_by_position(const FramePortal& p, int last, int span, int index)
{
    std::vector<double> s(static_cast<size_t>(std::max(last, 0) + 1), 0.0);
    for (const FrameLoad& load : p.loads) {
        // The test against span matters when last equals span, as with three levels: the load at
        // the far post is dropped although the vector has a place for it.
        if (load.x <= 0 || load.x > last || load.x >= span)
            continue;
        if (load_level(p, load) != index)
            continue;
        s[static_cast<size_t>(load.x)] += round_to(load.P, 4);
    }
    return s;
}


}  // namespace

std::vector<BendingMemberInput> bending_inputs(const FrameChain& chain, const std::vector<BalancedMember>& balanced)
{
    // A start moment, start reaction and shear correction fix the whole line, so M_end is not
    // handed on. Members without a balanced entry get 0 for both corrections.
    std::vector<BendingMemberInput> in;
    for (size_t j = 0; j < chain.members.size(); ++j) {
        const ChainMember& m = chain.members[j];
        BendingMemberInput b;
        b.start = static_cast<int>(std::trunc(m.start));
        b.length = m.length;
        b.end = static_cast<int>(std::trunc(m.end));
        b.RA = m.RA;
        b.M0 = j < balanced.size() ? balanced[j].M_start : 0.0;
        b.dV = j < balanced.size() ? balanced[j].dV : 0.0;
        in.push_back(b);
    }
    return in;
}

void bend_posts_and_level1(const FramePortal& p, const std::vector<BendingMemberInput>& members, FrameBending& out)
{
    const int n = connection_points(p);
    if (n != 2 && n != 4 && n != 6)
        return;
    const int count = n + 1;
    if (static_cast<int>(members.size()) < count)
        return;
    const int lm = n / 2;
    out.end_slopes.assign(static_cast<size_t>(count), 0.0);
    out.slope_written.assign(static_cast<size_t>(count), false);

    // Whole-number halving: d = 41 gives h = 20. J is the level-1 joint measured along the post
    // and lever the free length beyond it; EB1 = 1500, d = 80 and a post of 1700 give 1540 and 160
    // on a hung frame.
    const int t = static_cast<int>(std::trunc(p.level[0].d));
    const int h = t / 2;
    const int J = p.variant == FrameVariant::Standing ? p.EB1 - h : p.EB1 + h;
    const int lever = p.post_height - J;
    BendingLine v2;
    // Each member starts from the deflection and slope its neighbour ends
    // with: the joints turn and sway together. The posts do not change
    // length, so a level starts without deflection; the two posts see one
    // sideways movement with opposite signs (each post's deflection points
    // to its own outer side on the ceiling and to its inner side on the floor).
    double w_end = 0.0, w_top_v1 = 0.0;

    for (int j = 0; j < count; ++j) {
        const BendingMemberInput& m = members[static_cast<size_t>(j)];
        const bool v1 = j < lm, level = j == lm;
        const FrameSection& sec = v1 ? p.post1 : level ? p.level[0].section : p.post2;
        // Iy comes in cm^4 and 1 cm^4 is 10000 mm^4, so EI is in N*mm^2: E = 210000 with Iy = 10
        // gives 2.1e10.
        const double EI = p.E * round_to(sec.Iy, 3) * 10000.0;
        const QString name = v1 ? QStringLiteral("V1") : level ? QStringLiteral("E1") : QStringLiteral("V2");
        if (EI == 0.0) {
            // Names the member without stiffness and stops. Lines already written stay in out, but
            // the missing slopes keep bend_levels_2_3 from drawing levels 2 and 3.
            out.messages.push_back(name);
            return;
        }
        double phi0 = 0.0;
        if (j > 0) {
            if (!out.slope_written[static_cast<size_t>(j - 1)])
                return;  // the member before left no slope to start from
            phi0 = out.end_slopes[static_cast<size_t>(j - 1)];
        }
        const double w0 = j == 0 || level ? 0.0 : j == lm + 1 ? -w_top_v1 : w_end;
        const int L = m.length;
        const double M0 = m.M0;
        // The reaction enters negative because beam_state counts shear that way; dV makes the line
        // end at the balanced end moment.
        const double V0 = -(m.RA + m.dV);
        const bool touches_level = (j == lm - 1) || (j == lm + 1);
        BeamState last;
        bool any = false;
        if (v1) {
            // Both ends: the fixing (or the joint the segment leaves) and the
            // joint it reaches, so the line holds the moments there.
            for (int k = 0; L > 0 && k <= L; ++k) {
                last = beam_state(w0, phi0, M0, V0, 0, EI, k);
                out.V1.push_back(bending_point(m.start + k, last));
                any = true;
            }
            if (touches_level) {
                // Beyond level 1 the post carries nothing: it moves with the
                // joint and turns by the rotation estimated from the
                // deflection 39 mm before the joint, taken against the joint.
                const double r = L >= 40 ? (out.V1[out.V1.size() - 40].w - out.V1.back().w) / 40.0 : 0.0;
                out.V1.push_back(bending_point(J, BeamState{last.w, last.phi, 0, 0}));
                // The free end is reached on a straight line. With 1.90 mm 39 mm before the joint
                // and 2.00 mm at it, r is -0.0025, and a lever of 160 gives 2.40 mm. A segment
                // shorter than 40 mm has no such point, so r is 0 and the end keeps the deflection
                // of the joint.
                out.V1.push_back(bending_point(p.post_height, BeamState{last.w - lever * r, last.phi, 0, 0}));
                w_top_v1 = last.w;
            }
        } else if (level) {
            const double q = round_to(sec.G, 3) * 9.81 / 1000.0;
            const int lastPos = n == 6 ? L : L - 1;
            const std::vector<double> S = loads_by_position(p, std::max(lastPos, 0), L, 0);
            // The line at position k holds the state k + 1 mm from the joint
            // (with three levels: k mm); a load at k starts a new stretch there.
            const int offset = n == 6 ? 0 : 1;
            double ws = 0, f0 = phi0, m0 = M0, v0 = V0;
            BeamState cur{0, phi0, M0, V0};
            int x = offset;
            for (int k = 0; k <= lastPos; ++k) {
                const double s = S[static_cast<size_t>(k)];
                if (s != 0.0) {
                    // A load ends the current stretch: its state becomes the new start and the
                    // shear jumps by the load. Without offset the state at k has yet to be
                    // calculated; with offset 1 cur already holds it from the round before.
                    const BeamState at = offset == 0 ? beam_state(ws, f0, m0, v0, q, EI, x) : cur;
                    ws = at.w;
                    f0 = at.phi;
                    m0 = at.M;
                    v0 = at.V + s;
                    x = offset;
                }
                cur = beam_state(ws, f0, m0, v0, q, EI, x);
                out.E1.push_back(bending_point(k, cur));
                ++x;
                any = true;
            }
            // In both layouts the last round reaches the state L mm from the joint, so post V2
            // takes over the slope exactly at its own joint.
            last = cur;
        } else {
            // T is the position of the joint the segment leaves, measured from the fixing of post
            // V2. Chain coordinates run on through level 1, so the level and the matching segments
            // of post V1 are taken off the end: with axes at 540, 1040 and 1540 and L1 = 1000,
            // member 4 ends at 3040 and T = 3040 - 1000 - 500 = 1540.
            int T = L;
            if (n == 4 && j == 3)
                T = members[3].end - members[2].length - members[1].length;
            else if (n == 6 && j == 4)
                T = members[4].end - members[3].length - members[2].length;
            else if (n == 6 && j == 5)
                T = members[5].end - members[4].length - members[3].length - members[2].length - members[1].length;
            // From the joint the segment leaves (k = 0, position T) to the
            // joint or fixing it reaches (k = L), both ends included; kept in
            // rising positions, the fixing's side first.
            BendingLine seg;
            for (int k = L; L > 0 && k >= 0; --k) {
                const BeamState s = beam_state(w0, phi0, M0, V0, 0, EI, k);
                if (k == L)
                    last = s;
                seg.push_back(bending_point(T - k, s));
                any = true;
            }
            if (touches_level) {
                // seg[L - k] holds the state k mm below the joint.
                const double r = L >= 40 ? (seg[static_cast<size_t>(L - 39)].w - seg[static_cast<size_t>(L)].w) / 40.0 : 0.0;
                const double phiJoint = L > 0 ? seg[static_cast<size_t>(L)].phi : last.phi;
                seg.push_back(bending_point(J, BeamState{w0, phiJoint, 0, 0}));
                seg.push_back(bending_point(p.post_height, BeamState{w0 - lever * r, phiJoint, 0, 0}));
            }
            // The segments come from level 1 towards the fixing: each one
            // lies below the ones before it.
            v2.insert(v2.begin(), seg.begin(), seg.end());
        }
        // A member of length 0 writes no slope; the next member stops there, or the levels that
        // need the slope are left out.
        if (any) {
            out.end_slopes[static_cast<size_t>(j)] = last.phi;
            out.slope_written[static_cast<size_t>(j)] = true;
            w_end = last.w;
        }
    }
    // The list of post V2 keeps its lines in position order; where a joint
    // holds two lines (the segments' ends, the joint line) they stay in the
    // order a walk up from the fixing meets them.
    std::stable_sort(v2.begin(), v2.end(), [](const BendingPoint& a, const BendingPoint& b) { return a.pos < b.pos; });
    out.V2.insert(out.V2.end(), v2.begin(), v2.end());
}

bool bend_level(const FramePortal& p, int index, int L, double F0, double M0, double start_slope, double end_slope,
                bool one_more, BendingLine& line, QString* message)
{
    const FrameLevel& lv = p.level[index];
    const double EI = p.E * round_to(lv.section.Iy, 3) * 10000.0;
    if (EI == 0.0) {
        if (message)
            *message = QStringLiteral("E%1").arg(index + 1);
        return false;
    }
    const double q = round_to(lv.section.G, 3) * 9.81 / 1000.0;
    const int lastPos = one_more ? L : L - 1;
    const std::vector<double> S = loads_by_position(p, std::max(lastPos, 0), L, index);
    // The line starts without deflection at post V1, with the slope of the post's joint. F0 is the
    // reaction there and turns into negative shear, as for level 1.
    double w0 = 0, f0 = start_slope, m0 = M0, v0 = -F0;
    BeamState cur;
    cur.phi = end_slope;
    int v = 1;
    for (int pos = 0; pos <= lastPos; ++pos) {
        const double P = S[static_cast<size_t>(pos)];
        if (P != 0.0) {
            // cur still holds the state of the position before, which is pos mm from the joint
            // because v starts at 1. That is the place of the load, so the new stretch starts from
            // it with the shear raised by P.
            w0 = cur.w;
            f0 = cur.phi;
            m0 = cur.M;
            v0 = cur.V + P;
            v = 1;
        }
        cur = beam_state(w0, f0, m0, v0, q, EI, v);
        line.push_back(bending_point(pos, cur));
        ++v;
    }
    return true;
}

void bend_levels_2_3(const FramePortal& p, const FrameChain& chain, const LevelEndForces& level2,
                     const LevelEndForces& level3, FrameBending& out)
{
    const int n = chain.n;
    if (n != 4 && n != 6)
        return;
    auto slope = [&](int endColumn, bool& ok) {
        // Turns an end column of the chain into its member: 3 into 0, 12 into 3, 18 into 5. ok is
        // carried from call to call, so one missing slope leaves the level without a line.
        // bend_posts_and_level1 has to run before this.
        const size_t j = static_cast<size_t>((endColumn - 3) / 3);
        ok = ok && j < out.slope_written.size() && out.slope_written[j];
        return ok ? out.end_slopes[j] : 0.0;
    };
    const int L = chain.members[static_cast<size_t>(chain.level_member)].length;
    QString message;
    if (n == 4) {
        bool ok = true;
        const double a = slope(3, ok), b = slope(12, ok);
        if (ok && !bend_level(p, 1, L, level2.KL, level2.ML, a, b, false, out.E2, &message))
            out.messages.push_back(message);
        return;
    }
    bool ok2 = true;
    // Levels 2 and 3 are handled independently: if one has no stiffness or no slopes, the other
    // still gets its line.
    const double a2 = slope(6, ok2), b2 = slope(15, ok2);
    if (ok2 && !bend_level(p, 1, L, level2.KL, level2.ML, a2, b2, true, out.E2, &message))
        out.messages.push_back(message);
    bool ok3 = true;
    const double a3 = slope(3, ok3), b3 = slope(18, ok3);
    if (ok3 && !bend_level(p, 2, L, level3.KL, level3.ML, a3, b3, true, out.E3, &message))
        out.messages.push_back(message);
}

FrameResults run_frame_statics(const FramePortal& portal)
{
    FrameResults r;
    r.chain = unroll_frame(portal);
    r.record = distribute_moments(portal, r.chain);
    r.frame = solve_portal_frame(portal, r.chain);
    // Members and levels are taken from the same source, either all from solve_portal_frame or all
    // from the moment distribution and the fixed-end forces. Mixing them would combine level and
    // post moments that do not balance at the joints. The distribution is kept in record in both
    // cases.
    r.balanced = r.frame.ok ? r.frame.members : r.record;
    r.level2 = r.frame.ok ? r.frame.level2 : r.chain.level2;
    r.level3 = r.frame.ok ? r.frame.level3 : r.chain.level3;
    bend_posts_and_level1(portal, bending_inputs(r.chain, r.balanced), r.bending);
    bend_levels_2_3(portal, r.chain, r.level2, r.level3, r.bending);
    return r;
}

}  // namespace framestatics
