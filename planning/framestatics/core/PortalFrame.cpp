#include "FrameStatics.h"

#include <array>
#include <cmath>

namespace framestatics {

namespace {

// One member of the frame. A joint is given by its level index (0 = level 1)
// or -1 for the fixing; `side` 0 is post V1, 1 post V2.
struct FrameMemberDef {
    int chain = -1;          // index in the chain, -1 for levels 2 and 3
    int level = -1;          // level index of a level member
    int startLevel = -1, endLevel = -1;
    int side = 0;            // post V1 (0) or V2 (1); a level joins both
    double alphaStart = 0;   // transverse displacement at an end per unit sway
    double alphaEnd = 0;
    double L = 0, EI = 0;
    double fe[4] = {0, 0, 0, 0};  // fixed-end forces: start force, start moment, end force, end moment
};

// Local stiffness of a member without axial strain: [v_a, theta_a, v_b, theta_b].
std::array<std::array<double, 4>, 4> member_stiffness(double EI, double L)
{
    const double a = 12 * EI / (L * L * L), b = 6 * EI / (L * L), c = 4 * EI / L, d = 2 * EI / L;
    return {{{a, b, -a, b}, {b, c, -b, d}, {-a, -b, a, -b}, {b, d, -b, c}}};
}

// Global unknowns: per level k the rotation at post V1 (3k), at post V2
// (3k + 1) and the sway (3k + 2). Per local end: the unknown and its factor.
struct LocalMap {
    int index[4] = {-1, -1, -1, -1};
    double factor[4] = {0, 0, 0, 0};
};

LocalMap local_map(const FrameMemberDef& m)
{
    LocalMap map;
    auto joint = [&](int level, int side, double alpha, int v, int t) {
        if (level < 0)
            return;  // the clamped fixing
        if (alpha != 0) {
            map.index[v] = 3 * level + 2;
            map.factor[v] = alpha;
        }
        map.index[t] = 3 * level + side;
        map.factor[t] = 1;
    };
    if (m.level >= 0) {
        joint(m.level, 0, 0, 0, 1);
        joint(m.level, 1, 0, 2, 3);
    } else {
        joint(m.startLevel, m.side, m.alphaStart, 0, 1);
        joint(m.endLevel, m.side, m.alphaEnd, 2, 3);
    }
    return map;
}

bool solve_linear(std::vector<std::vector<double>> A, std::vector<double>& b)
{
    const size_t n = b.size();
    for (size_t i = 0; i < n; ++i) {
        size_t p = i;
        for (size_t r = i + 1; r < n; ++r)
            if (std::abs(A[r][i]) > std::abs(A[p][i]))
                p = r;
        if (!(std::abs(A[p][i]) > 0) || !std::isfinite(A[p][i]))
            return false;
        std::swap(A[i], A[p]);
        std::swap(b[i], b[p]);
        for (size_t r = i + 1; r < n; ++r) {
            const double f = A[r][i] / A[i][i];
            for (size_t c = i; c < n; ++c)
                A[r][c] -= f * A[i][c];
            b[r] -= f * b[i];
        }
    }
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t c = i + 1; c < n; ++c)
            s -= A[i][c] * b[c];
        b[i] = s / A[i][i];
    }
    return true;
}

}  // namespace

PortalFrameSolution solve_portal_frame(const FramePortal& p, const FrameChain& chain)
{
    PortalFrameSolution out;
    const int n = chain.n;
    const int levels = n / 2;
    if ((n != 2 && n != 4 && n != 6) || static_cast<int>(chain.members.size()) != n + 1)
        return out;
    const int lm = chain.level_member;
    // Posts run from the fixing outward: up on the floor (+1), down from the ceiling (-1).
    const double sg = p.variant == FrameVariant::Standing ? 1.0 : -1.0;
    auto ei = [&](double Iy) { return p.E * round_to(Iy, 3) * 10000.0; };

    std::vector<FrameMemberDef> defs;
    for (int j = 0; j <= n; ++j) {
        const ChainMember& cm = chain.members[static_cast<size_t>(j)];
        FrameMemberDef m;
        m.chain = j;
        m.L = cm.length;
        if (j < lm) {
            // Post V1 from its fixing outward, direction (0, sg), left normal (-sg, 0).
            m.side = 0;
            m.startLevel = j == 0 ? -1 : levels - j;
            m.endLevel = levels - 1 - j;
            m.alphaStart = m.startLevel >= 0 ? -sg : 0;
            m.alphaEnd = -sg;
            m.EI = ei(p.post1.Iy);
        } else if (j == lm) {
            m.level = 0;
            m.EI = ei(p.level[0].section.Iy);
            m.fe[0] = cm.RA;
            m.fe[1] = cm.MA;
            m.fe[2] = cm.RB;
            m.fe[3] = cm.MB;
        } else {
            // Post V2 from level 1 to its fixing, direction (0, -sg), left normal (sg, 0).
            const int i = j - lm - 1;
            m.side = 1;
            m.startLevel = i;
            m.endLevel = i == levels - 1 ? -1 : i + 1;
            m.alphaStart = sg;
            m.alphaEnd = m.endLevel >= 0 ? sg : 0;
            m.EI = ei(p.post2.Iy);
        }
        defs.push_back(m);
    }
    const LevelEndForces* inner[2] = {&chain.level2, &chain.level3};
    for (int k = 1; k < levels; ++k) {
        FrameMemberDef m;
        m.level = k;
        m.L = chain.members[static_cast<size_t>(lm)].length;
        m.EI = ei(p.level[k].section.Iy);
        const LevelEndForces& f = *inner[k - 1];
        m.fe[0] = f.KL;
        m.fe[1] = f.ML;
        m.fe[2] = f.KR;
        m.fe[3] = f.MR;
        defs.push_back(m);
    }
    for (const FrameMemberDef& m : defs)
        if (!(m.L > 0) || !(m.EI > 0) || !std::isfinite(m.EI))
            return out;

    // Assemble and solve; the fixed-end forces load the joints with their opposites.
    const size_t dofs = static_cast<size_t>(3 * levels);
    std::vector<std::vector<double>> K(dofs, std::vector<double>(dofs, 0.0));
    std::vector<double> F(dofs, 0.0);
    for (const FrameMemberDef& m : defs) {
        const auto k = member_stiffness(m.EI, m.L);
        const LocalMap map = local_map(m);
        for (int a = 0; a < 4; ++a) {
            if (map.index[a] < 0)
                continue;
            F[static_cast<size_t>(map.index[a])] -= map.factor[a] * m.fe[a];
            for (int b = 0; b < 4; ++b)
                if (map.index[b] >= 0)
                    K[static_cast<size_t>(map.index[a])][static_cast<size_t>(map.index[b])] +=
                        map.factor[a] * k[a][b] * map.factor[b];
        }
    }
    std::vector<double> u = F;
    if (!solve_linear(K, u))
        return out;

    // End forces of every member: stiffness times its end displacements plus its fixed-end forces.
    auto end_forces = [&](const FrameMemberDef& m) {
        const auto k = member_stiffness(m.EI, m.L);
        const LocalMap map = local_map(m);
        double d[4];
        for (int a = 0; a < 4; ++a)
            d[a] = map.index[a] >= 0 ? map.factor[a] * u[static_cast<size_t>(map.index[a])] : 0.0;
        std::array<double, 4> f{};
        for (int a = 0; a < 4; ++a) {
            f[static_cast<size_t>(a)] = m.fe[a];
            for (int b = 0; b < 4; ++b)
                f[static_cast<size_t>(a)] += k[a][b] * d[b];
        }
        return f;
    };

    out.members.resize(static_cast<size_t>(n + 1));
    for (const FrameMemberDef& m : defs) {
        const std::array<double, 4> f = end_forces(m);
        if (m.chain >= 0) {
            const ChainMember& cm = chain.members[static_cast<size_t>(m.chain)];
            BalancedMember& b = out.members[static_cast<size_t>(m.chain)];
            b.M_start_before = cm.MA;
            b.M_end_before = cm.MB;
            b.M_start = f[1];
            b.M_end = f[3];
            b.dV = f[0] - cm.RA;
            if (m.chain == 0) {
                out.left.Rx = -sg * f[0];
                out.left.M = f[1];
            }
            if (m.chain == n) {
                out.right.Rx = sg * f[2];
                out.right.M = f[3];
            }
        } else {
            LevelEndForces& lf = m.level == 1 ? out.level2 : out.level3;
            lf = {f[0], f[2], f[1], f[3]};
        }
        if (m.level >= 0) {
            out.left.Ry += f[0];
            out.right.Ry += f[2];
        }
    }
    // Loads standing on a post axis go straight down that post.
    const PostJointLoads joints = post_joint_loads(p, chain.members[static_cast<size_t>(lm)].length);
    out.left.Ry += joints.left_sum();
    out.right.Ry += joints.right_sum();
    for (int k = 0; k < levels; ++k) {
        out.rotation_left[k] = u[static_cast<size_t>(3 * k)];
        out.rotation_right[k] = u[static_cast<size_t>(3 * k + 1)];
        out.sway[k] = u[static_cast<size_t>(3 * k + 2)];
    }
    out.ok = true;
    return out;
}

}  // namespace framestatics
