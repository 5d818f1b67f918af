#include "testmain.h"

#include "FrameStatics.h"

#include <cmath>

using namespace framestatics;

namespace {

// The one-level portal hung from the ceiling of the worked examples: posts
// 1500 mm to level 1, a 100 mm level profile, span 1000 mm, E 210000,
// Iy 100 cm^4 everywhere.
FramePortal chain_portal(double levelG = 0.0)
{
    FramePortal p;
    p.variant = FrameVariant::Hung;
    p.levels = 1;
    p.E = 210000;
    p.post1 = p.post2 = {100, 20, 0};
    p.level[0] = {true, 1500, 100, {100, 20, levelG}};
    p.L1 = 1000;
    p.S1 = p.S2 = 1500;
    p.ceiling_y = 5000;
    p.post_height = 1800;
    p.EB1 = 1500;
    return p;
}

// A load on level 1 of a hung portal at position x (height = ceiling - H).
FrameLoad chain_load(int x, double P, int H = 1500)
{
    return {x, 5000 - H, P};
}

const BendingPoint& point_at(const BendingLine& line, double pos)
{
    for (const BendingPoint& p : line)
        if (p.pos == pos)
            return p;
    static BendingPoint none;
    return none;
}

}  // namespace

class TestFrameChain : public QObject {
    Q_OBJECT
private slots:
    void chain_coordinates_of_one_level()
    {
        const FrameChain c = unroll_frame(chain_portal());
        QCOMPARE(int(c.members.size()), 3);
        const int expected[3][3] = {{0, 1550, 1550}, {1550, 1000, 2550}, {2550, 1550, 4100}};
        for (int j = 0; j < 3; ++j) {
            QCOMPARE(c.members[j].start, double(expected[j][0]));
            QCOMPARE(c.members[j].length, expected[j][1]);
            QCOMPARE(c.members[j].end, double(expected[j][2]));
        }
        QCOMPARE(c.level_member, 1);
        QVERIFY(!c.has_level2 && !c.has_level3);
    }

    // Each segment's length is its end minus its start coordinate, also when
    // a 160 mm level 1 sits over a 100 mm level 2 (30 mm apart otherwise).
    void chain_lengths_follow_the_coordinates()
    {
        for (FrameVariant v : {FrameVariant::Hung, FrameVariant::Standing}) {
            for (int levels : {2, 3}) {
                FramePortal p = chain_portal();
                p.variant = v;
                p.levels = levels;
                p.level[0].d = 160;
                p.level[1] = {true, 1000, 100, {100, 20, 0}};
                p.level[2] = {true, 500, 80, {100, 20, 0}};
                const FrameChain c = unroll_frame(p);
                QCOMPARE(int(c.members.size()), 2 * levels + 1);
                for (size_t j = 0; j < c.members.size(); ++j) {
                    QCOMPARE(double(c.members[j].length), c.members[j].end - c.members[j].start);
                    if (j > 0)
                        QCOMPARE(c.members[j].start, c.members[j - 1].end);
                }
                const int sg = v == FrameVariant::Hung ? 1 : -1;
                // The level-1 joint of post V1 lies at S1 +- d1/2, that of level 2 at H2 +- d2/2.
                QCOMPARE(c.members[c.level_member].start, levels == 2 ? 1500 + sg * 80.0 : 1500 + sg * 80.0);
                QCOMPARE(c.members[0].end, levels == 2 ? 1000 + sg * 50.0 : 500 + sg * 40.0);
            }
        }
    }

    void fixed_end_forces()
    {
        // Point load at mid-span: P/2 and +-PL/8.
        FramePortal p = chain_portal();
        p.loads = {chain_load(500, 1000)};
        FrameChain c = unroll_frame(p);
        QCOMPARE(c.members[1].RA, 500.0);
        QCOMPARE(c.members[1].RB, 500.0);
        QCOMPARE(c.members[1].MA, 125000.0);
        QCOMPARE(c.members[1].MB, -125000.0);
        // Posts carry no member load; a load at position 0 goes to the node
        // sum of every member and to no fixed-end value.
        p.loads = {chain_load(0, 7)};
        c = unroll_frame(p);
        for (const ChainMember& m : c.members) {
            QCOMPARE(m.node_sum, 7.0);
            QCOMPARE(m.RA, 0.0);
            QCOMPARE(m.MA, 0.0);
        }
        // Own weight alone: W/2 and +-W L/12, W = L G / 1000 * 9.81.
        p = chain_portal(13.5);
        c = unroll_frame(p);
        const double W = 1000 * 13.5 / 1000 * 9.81;
        QCOMPARE(c.members[1].RA, W / 2);
        QCOMPARE(c.members[1].MA, round_to(1000 * W / 12, 8));
        QCOMPARE(c.members[1].MB, -round_to(1000 * W / 12, 8));
        QCOMPARE(c.members[0].RA, 0.0);
        // A distributed load from 200 to 700 mm, 2 kN/m, factor 1.35, in
        // eleven pieces: close to the exact 767.5 / 582.5 N.
        p = chain_portal();
        p.loads = distributed_load_pieces(200, 5000 - 1500, 1350, 500);
        c = unroll_frame(p);
        QCOMPARE(round_to(c.members[1].RA, 1), 767.6);
        QCOMPARE(round_to(c.members[1].RB, 1), 582.4);
    }

    // Each load counts on exactly one level: the one whose axis lies
    // nearest to its height (hung: H + d/2 below the ceiling), however close
    // the levels are; a load midway between two axes counts on none.
    void each_load_belongs_to_the_nearest_level_data()
    {
        QTest::addColumn<int>("level2H");   // level-2 height, mm (level 1 at 1500, d 100: axis 1550)
        QTest::addColumn<int>("height");    // load's distance from the ceiling, mm
        QTest::addColumn<int>("expected");  // level index, -1 refused
        QTest::newRow("on level 2's axis") << 1000 << 1050 << 1;
        QTest::newRow("160 mm beyond level 2, far from level 1") << 1000 << 1210 << 1;
        QTest::newRow("190 mm beyond level 1") << 1000 << 1740 << 0;
        QTest::newRow("levels 250 mm apart, nearer level 2") << 1250 << 1350 << 1;
        QTest::newRow("levels 250 mm apart, nearer level 1") << 1250 << 1460 << 0;
        QTest::newRow("levels 250 mm apart, midway") << 1250 << 1425 << -1;
    }
    void each_load_belongs_to_the_nearest_level()
    {
        QFETCH(int, level2H);
        QFETCH(int, height);
        QFETCH(int, expected);
        FramePortal p = chain_portal();
        p.levels = 2;
        p.level[1] = {true, level2H, 100, {100, 20, 0}};
        p.loads = {{500, 5000 - height, 1000}};
        QCOMPARE(load_level(p, p.loads[0]), expected);
        QCOMPARE(int(unassigned_loads(p).size()), expected < 0 ? 1 : 0);
        const FrameResults r = run_frame_statics(p);
        // Mid-span point load on a clamped level: P/2 and P L/8 where it belongs, nothing elsewhere.
        QCOMPARE(r.chain.level2.KL, expected == 1 ? 500.0 : 0.0);
        QCOMPARE(r.chain.level2.ML, expected == 1 ? 125000.0 : 0.0);
        QCOMPARE(r.chain.members[r.chain.level_member].RA, expected == 0 ? 500.0 : 0.0);
        // The fixings carry the load once, or not at all when it is refused.
        QVERIFY(std::abs(r.frame.left.Ry + r.frame.right.Ry - (expected < 0 ? 0.0 : 1000.0)) < 1e-6);
        // The bending lines: only the load's own level has the kink of the
        // load in its moment line (P * 1 mm / 1000 = 1 N*m between
        // neighbouring steps); the other level bends only through the joints.
        auto kink = [](const BendingLine& line) {
            double m[3] = {0, 0, 0};
            for (const BendingPoint& q : line)
                for (int k = 0; k < 3; ++k)
                    if (q.pos == 498 + k)
                        m[k] = q.M;
            return std::abs(m[0] + m[2] - 2 * m[1]);
        };
        QCOMPARE(kink(r.bending.E1) > 0.5, expected == 0);
        QCOMPARE(kink(r.bending.E2) > 0.5, expected == 1);
        // With one level every load belongs to it, whatever its height.
        p.levels = 1;
        QCOMPARE(load_level(p, p.loads[0]), 0);
    }

    // The closed-form no-sway portal under the level's own weight.
    void own_weight_portal()
    {
        const FrameResults r = run_frame_statics(chain_portal(13.5));
        const std::vector<BalancedMember>& b = r.balanced;
        QCOMPARE(int(b.size()), 3);
        QCOMPARE(b[1].M_start_before, 11036.25);
        QCOMPARE(round_to(b[0].M_start, 3), -3108.803);
        QCOMPARE(round_to(b[0].M_end, 3), -6217.606);
        QCOMPARE(round_to(b[1].M_start, 3), 6217.606);
        QCOMPARE(round_to(b[1].M_end, 3), -6217.606);
        QCOMPARE(round_to(b[2].M_start, 3), 6217.606);
        QCOMPARE(round_to(b[2].M_end, 3), 3108.803);
        QCOMPARE(round_to(std::abs(b[0].dV), 6), 6.017038);
        // The line labelled k holds the state k + 1 mm from the joint.
        const BendingPoint& mid = point_at(r.bending.E1, 499);
        QCOMPARE(mid.w, 0.004511);
        QCOMPARE(mid.M, 10.336769);
        QCOMPARE(int(r.bending.E1.size()), 1000);
        QCOMPARE(r.bending.E1.front().pos, 0.0);
    }

    // 1000 N at mid-span against the closed form of the fixed-base portal
    // without sway: joint moment PL/8 * k / (k + 2 I2/L), k = 4 I1/h.
    void point_load_portal_against_closed_form()
    {
        FramePortal p = chain_portal();
        p.loads = {chain_load(500, 1000)};
        const FrameResults r = run_frame_statics(p);
        const double h = 1550, L = 1000, P = 1000, EI = 210000.0 * 100e4;
        const double k = 4 * 100.0 / h, kb = 2 * 100.0 / L;
        const double Mj = P * L / 8 * k / (k + kb);
        QCOMPARE(round_to(Mj, 3), 70422.535);
        QVERIFY(std::abs(std::abs(r.balanced[1].M_start) - Mj) < 1e-6);
        QVERIFY(std::abs(std::abs(r.balanced[0].M_start) - Mj / 2) < 1e-6);
        const BendingPoint& mid = point_at(r.bending.E1, 499);
        const double Mmid = P * L / 4 - Mj;
        const double wmid = P * L * L * L / (48 * EI) - Mj * L * L / (8 * EI);
        QCOMPARE(round_to(std::abs(mid.M) * 1000, 3), round_to(Mmid, 3));
        QCOMPARE(round_to(Mmid, 3), 179577.465);
        QCOMPARE(mid.w, round_to(wmid, 6));
        QCOMPARE(mid.w, 0.057288);
        // A load on the joint (position 0) is carried by the post: the level
        // keeps its start moment, shear and slope.
        p.loads.push_back(chain_load(0, 1));
        const FrameResults r0 = run_frame_statics(p);
        QCOMPARE(point_at(r0.bending.E1, 499).M, mid.M);
        qInfo("one-level portal: joint moment %.6f N*mm (closed form %.6f), mid-span %.6f mm (closed form %.6f)",
              std::abs(r.balanced[1].M_start), Mj, mid.w, wmid);
    }

    // Standing on the floor: the posts reach the level's underside (S - d/2)
    // and a load at the level's height counts.
    void standing_portal()
    {
        FramePortal p = chain_portal();
        p.variant = FrameVariant::Standing;
        p.loads = {{500, 1500, 1000}};
        const FrameResults r = run_frame_statics(p);
        QCOMPARE(r.chain.members[0].length, 1450);
        const double k = 4 * 100.0 / 1450, kb = 2 * 100.0 / 1000;
        QVERIFY(std::abs(std::abs(r.balanced[1].M_start) - 125000 * k / (k + kb)) < 1e-6);
        // The joint line of V1 stands at EB1 - d/2.
        QCOMPARE(r.bending.V1[1450].pos, 1450.0);
    }

    void posts_bending_lines()
    {
        const FrameResults r = run_frame_statics(chain_portal(13.5));
        // V1: one line per millimetre from the fixing (0, clamped: no
        // deflection) to the joint (1550) both included, then the joint line
        // (no moment beyond the level) and the end line.
        QCOMPARE(int(r.bending.V1.size()), 1551 + 2);
        QCOMPARE(r.bending.V1[0].pos, 0.0);
        QCOMPARE(r.bending.V1[0].w, 0.0);
        QCOMPARE(r.bending.V1[1550].pos, 1550.0);
        const BendingPoint& joint = r.bending.V1[1551];
        QCOMPARE(joint.pos, 1550.0);
        QCOMPARE(joint.w, r.bending.V1[1550].w);
        QCOMPARE(joint.M, 0.0);
        QVERIFY(r.bending.V1[1550].M != 0.0);
        QCOMPARE(r.bending.V1.back().pos, 1800.0);
        // V2 in ascending positions from its fixing, its joint with
        // deflection 0; at the joint the post's own line comes before the
        // joint line, as a walk up the post meets them.
        QCOMPARE(int(r.bending.V2.size()), 1551 + 2);
        for (size_t i = 1; i < r.bending.V2.size(); ++i)
            QVERIFY(r.bending.V2[i - 1].pos <= r.bending.V2[i].pos);
        QCOMPARE(r.bending.V2[0].pos, 0.0);
        QCOMPARE(r.bending.V2[0].w, 0.0);
        QCOMPARE(r.bending.V2[1550].pos, 1550.0);
        QCOMPARE(r.bending.V2[1550].w, 0.0);
        QVERIFY(r.bending.V2[1550].M != 0.0);
        QCOMPARE(r.bending.V2[1551].pos, 1550.0);
        QCOMPARE(r.bending.V2[1551].M, 0.0);
        // Symmetric: post V2's line holds post V1's figures, each post
        // seen from its own fixing.
        for (int u : {0, 700, 1550})
            QCOMPARE(r.bending.V2[static_cast<size_t>(u)].M, r.bending.V1[static_cast<size_t>(u)].M);
        // Symmetric portal: the top slope of V1 equals the closed-form joint rotation.
        QCOMPARE(round_to(r.bending.end_slopes[0] * 1e5, 4), 1.1473);
        QCOMPARE(round_to(r.bending.end_slopes[0], 10), round_to(-r.bending.end_slopes[1], 10));
    }

    void zero_stiffness_gives_a_message()
    {
        FramePortal p = chain_portal(13.5);
        p.level[0].section.Iy = 0;
        FrameResults r = run_frame_statics(p);
        QVERIFY(r.bending.E1.empty());
        QVERIFY(r.bending.V2.empty());
        QCOMPARE(r.bending.messages, std::vector<QString>{QStringLiteral("E1")});
        p = chain_portal(13.5);
        p.E = 0;
        r = run_frame_statics(p);
        QVERIFY(r.bending.V1.empty());
        QVERIFY(!r.bending.messages.empty());
        QCOMPARE(r.bending.messages.front(), QStringLiteral("V1"));
    }

    void levels_two_and_three()
    {
        FramePortal p = chain_portal(13.5);
        p.levels = 3;
        p.level[1] = {true, 1000, 100, {100, 20, 13.5}};
        p.level[2] = {true, 500, 100, {100, 20, 13.5}};
        p.loads = {chain_load(300, 800, 1000)};
        const FrameResults r = run_frame_statics(p);
        QCOMPARE(int(r.chain.members.size()), 7);
        QCOMPARE(int(r.bending.E1.size()), 1001);
        QCOMPARE(int(r.bending.E2.size()), 1001);
        QCOMPARE(int(r.bending.E3.size()), 1001);
        QVERIFY(r.chain.has_level2 && r.chain.has_level3);
        // The load lies on level 2 only.
        QVERIFY(r.chain.level2.KL > r.chain.level3.KL);
        // Level 2 carries its own weight and the load: the largest moment is
        // near the load, and the line closes near zero at post V2.
        double peak = 0, at = 0;
        for (const BendingPoint& q : r.bending.E2)
            if (std::abs(q.M) > peak) {
                peak = std::abs(q.M);
                at = q.pos;
            }
        QVERIFY2(std::abs(at - 300) < 5 || at < 5 || at > 995, qPrintable(QString::number(at)));
        // Four connection points: the level-2 line has L lines.
        p.levels = 2;
        const FrameResults r4 = run_frame_statics(p);
        QCOMPARE(int(r4.bending.E2.size()), 1000);
        QVERIFY(r4.bending.E3.empty());
    }
};

PONTIX_TEST_MAIN(TestFrameChain)
#include "tst_frame_chain.moc"
