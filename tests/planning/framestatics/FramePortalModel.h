#pragma once
// A one-level frame portal as it really hangs or stands, built on the
// plane-frame model of the tests (FrameFeModel.h): two posts clamped at the
// ceiling or floor, with their axial and bending stiffness, free to sway,
// running on past the level to their free ends; the level joined rigidly at
// its axis, carrying its design self-weight and one design point load.
// Independent of the program's statics: it shares nothing but the portal's
// dimensions. Units mm, N, N*mm; y runs from the fixing surface towards the
// posts' free ends, loads act downward.
#include "FrameFeModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

struct PortalModelCase {
    bool hung = true;                      // from the ceiling, else on the floor
    double span = 1000, post = 1800;       // post axes apart; post length from the fixing
    double eb1 = 1500;                     // level height to its face, as the portal window holds it
    double depth = 100;                    // level profile depth: the axis lies depth/2 past the face
    double E = 210000;                     // N/mm^2
    double Iy = 212.634e4, A = 13.6959e2;  // mm^4, mm^2 (posts and level alike)
    double q = 0;                          // design self-weight of the level, N/mm
    double loadX = 300, P = 0;             // from post V1's axis; design force, N
    bool stretch = true;                   // false: members that keep their length
    bool sway = true;                      // false: the joints held sideways (a frame without sway)
};

// A portal of TP T 100 throughout, as the catalogue once held the whole tube (depth
// 100 mm, Iy 212.634 cm^4, A 13.6959 cm^2, 10.7513 kg/m), with the level's
// weight and a force typed in kN, both times the permanent load factor 1.35
// as the program's statics count them.
inline PortalModelCase portal_model_tp100(bool hung, double span, double post, double eb1, double loadX, double kN)
{
    PortalModelCase c;
    c.hung = hung;
    c.span = span;
    c.post = post;
    c.eb1 = eb1;
    c.q = 10.7513 * 1.35 * 9.81 / 1000;
    c.P = kN * 1000 * 1.35;
    c.loadX = loadX;
    return c;
}

struct PortalModelResult {
    double level_chord = 0;         // largest level deflection against the chord between its joints, down positive
    double level_total = 0;         // largest vertical displacement of the level, down positive
    double joint_drop[2] = {0, 0};  // vertical displacement of the level's joints (the posts' stretch), down positive
    double joint_sway[2] = {0, 0};  // sideways displacement of the joints, x right
    double tip_sway[2] = {0, 0};    // sideways displacement of the posts' free ends, x right
    double post_sway[2] = {0, 0};   // largest sideways displacement along each post, x right
    double M_joint[2] = {0, 0};     // level moments at its joints, sagging positive
    double M_span_max = 0;          // largest sagging moment of the level
};

inline PortalModelResult portal_model(const PortalModelCase& c)
{
    FeFrame fe;
    const double EA = c.stretch ? c.E * c.A : 1e15;
    const double EI = c.E * c.Iy;
    const double down = c.hung ? 1.0 : -1.0;  // global y of a downward load
    const double axis = c.hung ? c.eb1 + c.depth / 2 : c.eb1 - c.depth / 2;

    int joint[2], tip[2];
    std::vector<int> postNodes[2];
    for (int s = 0; s < 2; ++s) {
        const int base = fe.add_node(s * c.span, 0, true);
        joint[s] = fe.add_node(s * c.span, axis);
        // Posts that end at the level have no free end (a node without a
        // member would leave the model singular).
        tip[s] = c.post > axis ? fe.add_node(s * c.span, c.post) : joint[s];
        postNodes[s] = fe.add_member(base, joint[s], 31, EA, EI);
        if (c.post > axis) {
            const std::vector<int> beyond = fe.add_member(joint[s], tip[s], 5, EA, EI);
            postNodes[s].insert(postNodes[s].end(), beyond.begin() + 1, beyond.end());
        }
    }
    // The level in elements of 5 mm, with a node at the load.
    std::vector<double> xs;
    for (double x = 5; x < c.span; x += 5)
        xs.push_back(x);
    if (std::find(xs.begin(), xs.end(), c.loadX) == xs.end())
        xs.push_back(c.loadX);
    std::sort(xs.begin(), xs.end());
    const int firstLevelElement = static_cast<int>(fe.elements.size());
    std::vector<int> level{joint[0]};
    int last = joint[0], loadNode = -1;
    for (double x : xs) {
        const int n = fe.add_node(x, axis);
        fe.add_element(last, n, EA, EI, down * c.q);
        level.push_back(n);
        if (x == c.loadX)
            loadNode = n;
        last = n;
    }
    fe.add_element(last, joint[1], EA, EI, down * c.q);
    level.push_back(joint[1]);
    const int lastLevelElement = static_cast<int>(fe.elements.size()) - 1;
    fe.load[3 * loadNode + 1] += down * c.P;
    if (!c.sway) {
        // A link without bending stiffness to a fixed point holds level 1 sideways.
        const int fixed = fe.add_node(-1000, axis, true);
        fe.add_element(fixed, joint[0], 1e15, 0);
    }
    fe.solve();

    PortalModelResult m;
    for (int s = 0; s < 2; ++s) {
        m.joint_drop[s] = down * fe.uy(joint[s]);
        m.joint_sway[s] = fe.ux(joint[s]);
        m.tip_sway[s] = fe.ux(c.post > axis ? tip[s] : joint[s]);
        for (int n : postNodes[s])
            if (std::abs(fe.ux(n)) > std::abs(m.post_sway[s]))
                m.post_sway[s] = fe.ux(n);
    }
    for (int n : level) {
        const double t = fe.nodes[static_cast<size_t>(n)].x / c.span;
        const double total = down * fe.uy(n);
        const double chord = total - ((1 - t) * m.joint_drop[0] + t * m.joint_drop[1]);
        if (std::abs(chord) > std::abs(m.level_chord))
            m.level_chord = chord;
        if (std::abs(total) > std::abs(m.level_total))
            m.level_total = total;
    }
    // With y up the bending moment at an element's start is minus the
    // anticlockwise end moment there and at its end the end moment itself;
    // with y down (hung) the sense turns.
    const double sense = c.hung ? 1.0 : -1.0;
    m.M_joint[0] = sense * fe.end_moment(firstLevelElement, joint[0]);
    m.M_joint[1] = -sense * fe.end_moment(lastLevelElement, joint[1]);
    for (int k = firstLevelElement; k <= lastLevelElement; ++k)
        m.M_span_max = std::max(m.M_span_max, sense * fe.end_moment(k, fe.elements[static_cast<size_t>(k)].a));
    return m;
}
