/*
 * Solves a beam once by the stiffness method and then answers questions about it from the stored
 * solution. The constructor calls solve(), which sets the nodes, assembles stiffness and loads,
 * applies the supports, solves the equations and derives reactions and element end moments. The
 * query methods find the element for a position and interpolate inside it, without changing
 * anything. Node i owns two unknowns: its deflection at index 2i and its rotation at 2i + 1.
 */
#pragma once
// A small Euler-Bernoulli finite-element model of a straight member, kept in
// the tests as the independent reference for the beam analysis. Two-node
// Hermite elements with nodes at every support, load position and end of a
// distributed load; with consistent nodal loads their nodal values are exact,
// and the deflection between the nodes adds the exact bubble of the uniform
// load. Units: mm, kN, kN/mm, kN*mm; deflection downward positive; applied
// moments clockwise positive; bending moments sagging positive.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

// Deflection and rotation are handled separately: spring replaces the rigid hold of the
// deflection, while clamped fixes the rotation with or without a spring.
struct FeSupport {
    double x = 0;
    bool clamped = false;
    double spring = 0;   // kN/mm; 0: rigid
};

// Support and load positions all become nodes, so one beyond start or end would lengthen the
// modelled member.
struct FeBeamCase {
    double EI = 0;                   // kN*mm^2
    double start = 0, end = 0;       // member ends
    std::vector<FeSupport> supports;
    struct Point { double x, P, M; };
    struct Udl { double a, b, q; };  // q in kN/mm
    std::vector<Point> points;
    std::vector<Udl> udls;
};

class FeBeam {
public:
    // Keeps a copy of the case, so the caller's may go away. A beam that cannot be solved throws
    // here, so an existing object has a solution.
    explicit FeBeam(const FeBeamCase& c) : c_(c) { solve(); }

    double deflection(double x) const
    {
        const int e = element(x);
        // t runs from 0 at the left node to 1 at the right one. N1 and N3 weight the two
        // deflections, N2 and N4 the two rotations. The load term added at the end vanishes with
        // its slope at t = 0 and t = 1, so the nodal values stay untouched; at t = 0.5 it is
        // q*le^4 / (384*EI), the sag of a span held at both ends.
        const double xa = nodes_[e], le = nodes_[e + 1] - xa, t = (x - xa) / le;
        const double N1 = 1 - 3 * t * t + 2 * t * t * t, N2 = le * (t - 2 * t * t + t * t * t);
        const double N3 = 3 * t * t - 2 * t * t * t, N4 = le * (-t * t + t * t * t);
        const double q = load_[e];
        return N1 * u_[2 * e] + N2 * u_[2 * e + 1] + N3 * u_[2 * e + 2] + N4 * u_[2 * e + 3]
            + q * std::pow(le, 4) * t * t * (1 - t) * (1 - t) / (24 * c_.EI);
    }
    // Sagging moment at x, taken in the element right of x (left of x when
    // side < 0), so jumps at load points can be read from either side.
    double moment(double x, int side = 1) const
    {
        int e = element(x);
        // element() gives the right-hand element at a node, so reading from the left means one
        // step back. The first node has no element to its left and keeps element 0.
        if (side < 0 && e > 0 && std::abs(x - nodes_[e]) < 1e-9)
            --e;
        const double xa = nodes_[e], le = nodes_[e + 1] - xa, t = x - xa;
        const double q = load_[e];
        // Shear at the left end, from the balance of moments on the element. For end moments of 0,
        // q = 0.001 and le = 1000 it is 0.5, and the moment at the middle becomes 250 - 125 = 125,
        // which is q*le^2 / 8.
        const double vs = (mRight_[e] - mLeft_[e] + q * le * le / 2) / le;
        return mLeft_[e] + vs * t - q * t * t / 2;
    }
    // k counts the supports in the order of the case, not by position, and is not checked.
    double reaction(std::size_t k) const { return reactions_[k]; }
    // Largest magnitude of the deflection on [a, b] (signed).
    double max_deflection(double a, double b) const
    {
        double best = 0;
        // 4001 samples with both ends included, a quarter of a millimetre apart on a 1000 mm
        // stretch. Of two equally large values the first is kept.
        for (int i = 0; i <= 4000; ++i) {
            const double y = deflection(a + (b - a) * i / 4000.0);
            if (std::abs(y) > std::abs(best))
                best = y;
        }
        return best;
    }

private:
    int element(double x) const
    {
        // A node belongs to the element on its right, and the last element also takes the member
        // end and whatever lies beyond. With nodes 0, 500 and 1000, both x = 500 and x = 1000 give
        // element 1.
        for (std::size_t e = 0; e + 1 < nodes_.size(); ++e)
            if (x < nodes_[e + 1] - 1e-9 || e + 2 == nodes_.size())
                return static_cast<int>(e);
        return 0;
    }
    int node(double x) const
    {
        // Uses the same 1e-9 as the merging of nodes in solve(), so a position that was merged
        // into its neighbour is still found.
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (std::abs(nodes_[i] - x) < 1e-9)
                return static_cast<int>(i);
        throw std::logic_error("no node");
    }

    void solve()
    {
        std::vector<double> xs{c_.start, c_.end};
        for (const auto& s : c_.supports)
            xs.push_back(s.x);
        for (const auto& p : c_.points)
            xs.push_back(p.x);
        for (const auto& u : c_.udls) {
            xs.push_back(u.a);
            xs.push_back(u.b);
        }
        std::sort(xs.begin(), xs.end());
        // Positions closer than 1e-9 share a node. An element without length would otherwise
        // divide by zero in EI / L^3.
        for (double x : xs)
            if (nodes_.empty() || x - nodes_.back() > 1e-9)
                nodes_.push_back(x);
        const int nn = static_cast<int>(nodes_.size()), ne = nn - 1, nd = 2 * nn;
        load_.assign(ne, 0.0);
        for (int e = 0; e < ne; ++e) {
            // Load ends are nodes, so an element lies fully inside or fully outside a load and its
            // midpoint decides. Overlapping loads add up.
            const double mid = (nodes_[e] + nodes_[e + 1]) / 2;
            for (const auto& u : c_.udls)
                if (u.a < mid && mid < u.b)
                    load_[e] += u.q;
        }
        std::vector<double> K(static_cast<std::size_t>(nd) * nd, 0.0), f(nd, 0.0);
        auto k = [&](int i, int j) -> double& { return K[static_cast<std::size_t>(i) * nd + j]; };
        for (int e = 0; e < ne; ++e) {
            const double L = nodes_[e + 1] - nodes_[e], a = c_.EI / (L * L * L);
            const double ke[4][4] = {{12 * a, 6 * L * a, -12 * a, 6 * L * a},
                                     {6 * L * a, 4 * L * L * a, -6 * L * a, 2 * L * L * a},
                                     {-12 * a, -6 * L * a, 12 * a, -6 * L * a},
                                     {6 * L * a, 2 * L * L * a, -6 * L * a, 4 * L * L * a}};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    k(2 * e + i, 2 * e + j) += ke[i][j];
            // Half of the element's load goes to each node, along with moments of q*L^2 / 12 of
            // opposite sign. For q = 0.001 and L = 1000 that is 0.5 kN and about 83.3 kN*mm.
            const double q = load_[e];
            f[2 * e] += q * L / 2;
            f[2 * e + 1] += q * L * L / 12;
            f[2 * e + 2] += q * L / 2;
            f[2 * e + 3] -= q * L * L / 12;
        }
        for (const auto& p : c_.points) {
            f[2 * node(p.x)] += p.P;
            f[2 * node(p.x) + 1] += p.M;
        }
        // Kept from before the supports are applied: the rows of held unknowns are wiped below,
        // and the reactions are computed from them.
        const std::vector<double> K0 = K, f0 = f;
        std::vector<bool> fixed(nd, false);
        for (const auto& s : c_.supports) {
            const int n = node(s.x);
            // A spring adds stiffness and leaves the deflection unknown; a rigid support removes
            // it from the unknowns.
            if (s.spring > 0)
                k(2 * n, 2 * n) += s.spring;
            else
                fixed[2 * n] = true;
            if (s.clamped)
                fixed[2 * n + 1] = true;
        }
        for (int i = 0; i < nd; ++i)
            if (fixed[i]) {
                // Clearing row and column and setting the diagonal to 1 forces the value to 0
                // while the matrix keeps its size and symmetry. The other equations need no
                // correction because the held value is zero.
                for (int j = 0; j < nd; ++j)
                    k(i, j) = k(j, i) = 0;
                k(i, i) = 1;
                f[i] = 0;
            }
        // Gaussian elimination with partial pivoting.
        std::vector<double> A = K, b = f;
        for (int col = 0; col < nd; ++col) {
            int piv = col;
            for (int r = col + 1; r < nd; ++r)
                if (std::abs(A[static_cast<std::size_t>(r) * nd + col]) > std::abs(A[static_cast<std::size_t>(piv) * nd + col]))
                    piv = r;
            // No usable pivot in a column means that the supports leave the member free to move.
            if (std::abs(A[static_cast<std::size_t>(piv) * nd + col]) < 1e-300)
                throw std::runtime_error("mechanism");
            if (piv != col) {
                for (int j = 0; j < nd; ++j)
                    std::swap(A[static_cast<std::size_t>(col) * nd + j], A[static_cast<std::size_t>(piv) * nd + j]);
                std::swap(b[col], b[piv]);
            }
            for (int r = col + 1; r < nd; ++r) {
                const double m = A[static_cast<std::size_t>(r) * nd + col] / A[static_cast<std::size_t>(col) * nd + col];
                if (m == 0)
                    continue;
                for (int j = col; j < nd; ++j)
                    A[static_cast<std::size_t>(r) * nd + j] -= m * A[static_cast<std::size_t>(col) * nd + j];
                b[r] -= m * b[col];
            }
        }
        u_.assign(nd, 0.0);
        // From the last row upwards, because each row needs the values with higher indices.
        for (int r = nd - 1; r >= 0; --r) {
            double s = b[r];
            for (int j = r + 1; j < nd; ++j)
                s -= A[static_cast<std::size_t>(r) * nd + j] * u_[j];
            u_[r] = s / A[static_cast<std::size_t>(r) * nd + r];
        }
        // Reactions (upward positive): what the supports must add.
        for (const auto& s : c_.supports) {
            const int n = node(s.x);
            if (s.spring > 0) {
                reactions_.push_back(s.spring * u_[2 * n]);
                continue;
            }
            // Load on the support's node minus the force the deformed member takes up there. A
            // load right above a support is in f0 and so counts towards the reaction.
            double r = f0[2 * n];
            for (int j = 0; j < nd; ++j)
                r -= K0[static_cast<std::size_t>(2 * n) * nd + j] * u_[j];
            reactions_.push_back(r);
        }
        // End moments of every element, sagging positive.
        mLeft_.assign(ne, 0.0);
        mRight_.assign(ne, 0.0);
        for (int e = 0; e < ne; ++e) {
            const double L = nodes_[e + 1] - nodes_[e], a = c_.EI / (L * L * L), q = load_[e];
            const double* ue = &u_[2 * e];
            // Element stiffness times nodal values, less the nodal moments that replaced the
            // distributed load. Both results are clockwise moments on the element; that is sagging
            // at the left end but hogging at the right, hence the changed sign of M2 below.
            const double M1 = a * (6 * L * ue[0] + 4 * L * L * ue[1] - 6 * L * ue[2] + 2 * L * L * ue[3]) - q * L * L / 12;
            const double M2 = a * (6 * L * ue[0] + 2 * L * L * ue[1] - 6 * L * ue[2] + 4 * L * L * ue[3]) + q * L * L / 12;
            mLeft_[e] = M1;
            mRight_[e] = -M2;
        }
    }

    FeBeamCase c_;
    // u_ has two entries per node, reactions_ one per support, and load_, mLeft_ and mRight_ one
    // per element, which is one fewer than the nodes.
    std::vector<double> nodes_, load_, u_, reactions_, mLeft_, mRight_;
};
