#pragma once
// A small plane-frame finite-element model, kept in the tests as the
// independent reference for the frame statics: two-node beam-column
// elements (axial, bending), nodes clamped or free, point loads at nodes and
// uniform loads on elements by their consistent nodal loads (exact nodal
// values for Euler-Bernoulli members). Units: mm, N, N*mm.
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

struct FeFrameNode {
    double x = 0, y = 0;
    bool clamped = false;
};

struct FeFrameElement {
    int a = 0, b = 0;
    double EA = 0, EI = 0;
    double qy = 0;  // uniform load in global y, N/mm
};

class FeFrame {
public:
    std::vector<FeFrameNode> nodes;
    std::vector<FeFrameElement> elements;
    std::vector<double> load;  // 3 per node: Fx, Fy, M

    int add_node(double x, double y, bool clamped = false)
    {
        nodes.push_back({x, y, clamped});
        load.resize(3 * nodes.size(), 0.0);
        return static_cast<int>(nodes.size()) - 1;
    }
    void add_element(int a, int b, double EA, double EI, double qy = 0) { elements.push_back({a, b, EA, EI, qy}); }
    // A straight member from a to b in `parts` elements; returns the node ids along it.
    std::vector<int> add_member(int a, int b, int parts, double EA, double EI, double qy = 0)
    {
        std::vector<int> ids{a};
        for (int k = 1; k < parts; ++k) {
            const double t = double(k) / parts;
            ids.push_back(add_node(nodes[a].x + t * (nodes[b].x - nodes[a].x), nodes[a].y + t * (nodes[b].y - nodes[a].y)));
        }
        ids.push_back(b);
        for (size_t k = 0; k + 1 < ids.size(); ++k)
            add_element(ids[k], ids[k + 1], EA, EI, qy);
        return ids;
    }

    void solve()
    {
        const size_t n = 3 * nodes.size();
        std::vector<std::vector<double>> K(n, std::vector<double>(n, 0.0));
        std::vector<double> F = load;
        for (const FeFrameElement& e : elements) {
            double k[6][6];
            double T[6][6];
            stiffness(e, k, T);
            double kg[6][6] = {};
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j)
                    for (int p = 0; p < 6; ++p)
                        for (int q = 0; q < 6; ++q)
                            kg[i][j] += T[p][i] * k[p][q] * T[q][j];
            const int dof[6] = {3 * e.a, 3 * e.a + 1, 3 * e.a + 2, 3 * e.b, 3 * e.b + 1, 3 * e.b + 2};
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j)
                    K[dof[i]][dof[j]] += kg[i][j];
            const double L = length(e);
            const double f[6] = {0, e.qy * L / 2, 0, 0, e.qy * L / 2, 0};
            // The end moments of a horizontal member under a vertical load.
            const double m = e.qy * L * L / 12 * sign_x(e);
            F[dof[0]] += f[0];
            F[dof[1]] += f[1];
            F[dof[2]] += m;
            F[dof[4]] += f[4];
            F[dof[5]] -= m;
        }
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].clamped)
                for (int d = 0; d < 3; ++d) {
                    const size_t r = 3 * i + d;
                    for (size_t c = 0; c < n; ++c)
                        K[r][c] = K[c][r] = 0;
                    K[r][r] = 1;
                    F[r] = 0;
                }
        u = gauss(K, F);
    }

    double ux(int node) const { return u[3 * node]; }
    double uy(int node) const { return u[3 * node + 1]; }
    double rot(int node) const { return u[3 * node + 2]; }

    // Bending moment at the end of element `index` that touches `node`
    // (local end force, counter-clockwise positive at the element's start).
    double end_moment(int index, int node) const
    {
        double f[6], T[6][6];
        local_end_forces(index, f, T);
        const FeFrameElement& e = elements[index];
        const double L = length(e);
        const double m = e.qy * L * L / 12 * sign_x(e);
        f[2] -= m;
        f[5] += m;
        return node == e.a ? f[2] : f[5];
    }

    // What `node` exerts on element `index` at that end, in global x, y and
    // anticlockwise moment; at a clamped node with one element, the reaction.
    std::array<double, 3> end_force(int index, int node) const
    {
        double f[6], T[6][6];
        local_end_forces(index, f, T);
        double g[6] = {};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                g[i] += T[j][i] * f[j];
        // Less the consistent loads of a uniform load in global y.
        const FeFrameElement& e = elements[index];
        const double L = length(e);
        const double m = e.qy * L * L / 12 * sign_x(e);
        g[1] -= e.qy * L / 2;
        g[2] -= m;
        g[4] -= e.qy * L / 2;
        g[5] += m;
        return node == e.a ? std::array<double, 3>{g[0], g[1], g[2]} : std::array<double, 3>{g[3], g[4], g[5]};
    }

private:
    std::vector<double> u;

    // Element stiffness times its end displacements, in local axes.
    void local_end_forces(int index, double f[6], double T[6][6]) const
    {
        const FeFrameElement& e = elements[index];
        double k[6][6];
        stiffness(e, k, T);
        const int dof[6] = {3 * e.a, 3 * e.a + 1, 3 * e.a + 2, 3 * e.b, 3 * e.b + 1, 3 * e.b + 2};
        double ul[6] = {};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                ul[i] += T[i][j] * u[dof[j]];
        for (int i = 0; i < 6; ++i) {
            f[i] = 0;
            for (int j = 0; j < 6; ++j)
                f[i] += k[i][j] * ul[j];
        }
    }

    double length(const FeFrameElement& e) const
    {
        return std::hypot(nodes[e.b].x - nodes[e.a].x, nodes[e.b].y - nodes[e.a].y);
    }
    double sign_x(const FeFrameElement& e) const { return nodes[e.b].x >= nodes[e.a].x ? 1.0 : -1.0; }

    void stiffness(const FeFrameElement& e, double k[6][6], double T[6][6]) const
    {
        const double L = length(e);
        const double c = (nodes[e.b].x - nodes[e.a].x) / L, s = (nodes[e.b].y - nodes[e.a].y) / L;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                k[i][j] = T[i][j] = 0;
        const double a = e.EA / L, b = 12 * e.EI / (L * L * L), cc = 6 * e.EI / (L * L), d = 4 * e.EI / L,
                     h = 2 * e.EI / L;
        k[0][0] = k[3][3] = a;
        k[0][3] = k[3][0] = -a;
        k[1][1] = k[4][4] = b;
        k[1][4] = k[4][1] = -b;
        k[1][2] = k[2][1] = k[1][5] = k[5][1] = cc;
        k[2][4] = k[4][2] = k[4][5] = k[5][4] = -cc;
        k[2][2] = k[5][5] = d;
        k[2][5] = k[5][2] = h;
        for (int o = 0; o < 6; o += 3) {
            T[o][o] = c;
            T[o][o + 1] = s;
            T[o + 1][o] = -s;
            T[o + 1][o + 1] = c;
            T[o + 2][o + 2] = 1;
        }
    }

    static std::vector<double> gauss(std::vector<std::vector<double>> A, std::vector<double> b)
    {
        const size_t n = b.size();
        for (size_t i = 0; i < n; ++i) {
            size_t p = i;
            for (size_t r = i + 1; r < n; ++r)
                if (std::abs(A[r][i]) > std::abs(A[p][i]))
                    p = r;
            if (std::abs(A[p][i]) < 1e-300)
                throw std::runtime_error("singular frame");
            std::swap(A[i], A[p]);
            std::swap(b[i], b[p]);
            for (size_t r = i + 1; r < n; ++r) {
                const double f = A[r][i] / A[i][i];
                if (f == 0)
                    continue;
                for (size_t c = i; c < n; ++c)
                    A[r][c] -= f * A[i][c];
                b[r] -= f * b[i];
            }
        }
        std::vector<double> x(n);
        for (size_t i = n; i-- > 0;) {
            double s = b[i];
            for (size_t c = i + 1; c < n; ++c)
                s -= A[i][c] * x[c];
            x[i] = s / A[i][i];
        }
        return x;
    }
};
