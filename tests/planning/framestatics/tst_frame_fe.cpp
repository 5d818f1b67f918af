#include "testmain.h"

#include "FrameFeModel.h"
#include "FrameStatics.h"

#include <cmath>

using namespace framestatics;

// The frame statics against a plane-frame finite-element model of the same
// portal (posts clamped at the ceiling, rigid joints, members without axial
// strain). Symmetric load cases; the off-centre ones that sway are held by
// tst_frame_sway.
namespace {

struct FeCompare {
    double joint_chain = 0, joint_fe = 0;   // level-1 end moment at post V1, N*mm
    double mid_chain = 0, mid_fe = 0;       // level-1 moment at mid-span, N*mm
    double w_chain = 0, w_fe = 0;           // level-1 mid-span deflection against its joints, mm
    double mid2_chain = 0, mid2_fe = 0;     // level-2 moment at mid-span, N*mm
};

double fe_rel(double a, double b)
{
    return std::abs(b) > 1e-12 ? std::abs(a - b) / std::abs(b) : std::abs(a - b);
}

FramePortal fe_portal(int levels, double P1, double P2, double G)
{
    FramePortal p;
    p.variant = FrameVariant::Hung;
    p.levels = levels;
    p.E = 210000;
    p.post1 = p.post2 = {150, 30, 0};
    p.level[0] = {true, 1500, 100, {100, 20, G}};
    p.level[1] = {levels >= 2, 1000, 100, {100, 20, G}};
    p.level[2] = {levels >= 3, 500, 100, {100, 20, G}};
    p.L1 = 1000;
    p.S1 = p.S2 = 1500;
    p.ceiling_y = 5000;
    p.post_height = 1800;
    p.EB1 = 1500;
    if (P1 != 0)
        p.loads.push_back({500, 5000 - 1500, P1});
    if (P2 != 0 && levels >= 2)
        p.loads.push_back({500, 5000 - 1000, P2});
    return p;
}

FeCompare fe_compare(const FramePortal& p)
{
    FeCompare c;
    const FrameResults r = run_frame_statics(p);
    const int lm = r.chain.level_member;
    c.joint_chain = std::abs(r.balanced[static_cast<size_t>(lm)].M_start);
    // The line labelled 499 holds the state 500 mm from the joint.
    for (const BendingPoint& q : r.bending.E1)
        if (q.pos == 499) {
            c.mid_chain = std::abs(q.M) * 1000;
            c.w_chain = q.w;
        }
    for (const BendingPoint& q : r.bending.E2)
        if (q.pos == 499)
            c.mid2_chain = std::abs(q.M) * 1000;

    FeFrame fe;
    const double EA = 1e15, E = p.E;
    const int top0 = fe.add_node(0, 0, true), top1 = fe.add_node(p.L1, 0, true);
    std::vector<double> joints;  // depths below the ceiling, deepest last
    for (int k = p.levels - 1; k >= 0; --k)
        joints.push_back(p.level[k].H + p.level[k].d / 2);
    int prev0 = top0, prev1 = top1;
    std::vector<int> left(3), right(3);
    for (size_t i = 0; i < joints.size(); ++i) {
        const int k = p.levels - 1 - static_cast<int>(i);
        const int a = fe.add_node(0, joints[i]), b = fe.add_node(p.L1, joints[i]);
        fe.add_member(prev0, a, 4, EA, E * p.post1.Iy * 1e4);
        fe.add_member(prev1, b, 4, EA, E * p.post2.Iy * 1e4);
        left[k] = a;
        right[k] = b;
        prev0 = a;
        prev1 = b;
    }
    std::vector<int> mids(3), firstElem(3), midElem(3);
    for (int k = 0; k < p.levels; ++k) {
        const double q = p.level[k].section.G * 9.81 / 1000;
        firstElem[k] = static_cast<int>(fe.elements.size());
        const std::vector<int> ids = fe.add_member(left[k], right[k], 10, EA, E * p.level[k].section.Iy * 1e4, q);
        mids[k] = ids[5];
        midElem[k] = firstElem[k] + 4;  // the element ending at the mid node
    }
    for (const FrameLoad& l : p.loads)
        for (int k = 0; k < p.levels; ++k)
            if (5000 - l.y == p.level[k].H)
                fe.load[3 * mids[k] + 1] += l.P;
    fe.solve();
    c.joint_fe = std::abs(fe.end_moment(firstElem[0], left[0]));
    c.mid_fe = std::abs(fe.end_moment(midElem[0], mids[0]));
    c.w_fe = fe.uy(mids[0]) - (fe.uy(left[0]) + fe.uy(right[0])) / 2;
    if (p.levels >= 2)
        c.mid2_fe = std::abs(fe.end_moment(midElem[1], mids[1]));
    return c;
}

void fe_report(const char* name, const FeCompare& c)
{
    qInfo("%s: joint %.3f / %.3f N*mm (%.2f %%), mid-span %.3f / %.3f N*mm (%.2f %%), "
          "deflection %.6f / %.6f mm (%.2f %%), level-2 mid %.3f / %.3f N*mm",
          name, c.joint_chain, c.joint_fe, 100 * fe_rel(c.joint_chain, c.joint_fe), c.mid_chain, c.mid_fe,
          100 * fe_rel(c.mid_chain, c.mid_fe), c.w_chain, c.w_fe, 100 * fe_rel(c.w_chain, c.w_fe), c.mid2_chain,
          c.mid2_fe);
}

}  // namespace

class TestFrameFe : public QObject {
    Q_OBJECT
private slots:
    // One level: the chain is the exact no-sway portal.
    void one_level()
    {
        for (const auto& [P, G] : {std::pair{1000.0, 0.0}, std::pair{0.0, 13.5}, std::pair{2500.0, 13.5}}) {
            const FeCompare c = fe_compare(fe_portal(1, P, 0, G));
            fe_report("one level", c);
            QVERIFY(fe_rel(c.joint_chain, c.joint_fe) < 1e-6);
            QVERIFY(fe_rel(c.mid_chain, c.mid_fe) < 1e-4);
            QVERIFY(std::abs(c.w_chain - c.w_fe) < 2e-6);
        }
    }

    // Two and three levels: every level is a member of the frame, with its
    // stiffness. (With three levels the line labelled 499 lies 499 mm from
    // the joint, 1 mm short of mid-span.)
    void two_and_three_levels()
    {
        const FeCompare c2 = fe_compare(fe_portal(2, 1000, 1000, 13.5));
        fe_report("two levels", c2);
        QVERIFY(fe_rel(c2.joint_chain, c2.joint_fe) < 0.005);
        QVERIFY(fe_rel(c2.mid_chain, c2.mid_fe) < 0.005);
        QVERIFY(fe_rel(c2.w_chain, c2.w_fe) < 0.01);
        QVERIFY(fe_rel(c2.mid2_chain, c2.mid2_fe) < 0.005);
        const FeCompare c3 = fe_compare(fe_portal(3, 1000, 1000, 13.5));
        fe_report("three levels", c3);
        QVERIFY(fe_rel(c3.joint_chain, c3.joint_fe) < 0.005);
        QVERIFY(fe_rel(c3.mid_chain, c3.mid_fe) < 0.005);
        QVERIFY(fe_rel(c3.w_chain, c3.w_fe) < 0.01);
        QVERIFY(fe_rel(c3.mid2_chain, c3.mid2_fe) < 0.005);
    }
};

PONTIX_TEST_MAIN(TestFrameFe)
#include "tst_frame_fe.moc"
