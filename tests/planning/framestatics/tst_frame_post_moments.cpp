// The posts' moments as the results page reads them from the posts' bending
// lines (the line's extremes, the moment at the fixing and at level 1's
// joint), held against the plane-frame model of the tests (FrameFeModel.h:
// posts clamped at their fixing, rigid joints, very large EA, free to sway,
// each level cut at its loads and every span/200). Hung and standing, one
// to three levels; the README's TP T 100 portal with its real level depth,
// posts running on past the level, and the level's design weight.
#include "testmain.h"

#include "FrameChecks.h"
#include "FrameFeModel.h"
#include "FrameStatics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace framestatics;

namespace {

struct PmLevel {
    int H = 0;         // from the fixing surface to the level's face, mm
    double Iy = 0;     // cm^4
    double G = 0;      // design weight, kg/m
};
struct PmLoad {
    int level = 0;     // index into levels, level 1 (farthest from the fixing) first
    int x = 0;         // from post V1's axis, mm
    double P = 0;      // design force, N, downward
};
struct PmCase {
    bool hung = true;
    int span = 1000;
    int post = 0;           // post length from the fixing; 0: to level 1's axis
    double depth = 0;       // level profile depth: the axis lies depth/2 past the face
    double postIy = 0, postWy = 1;
    std::vector<PmLevel> levels;  // level 1 first
    std::vector<PmLoad> loads;
};

// TP T 100 as today's catalogue holds it: Iy cm^4, Wy cm^3, weight kg/m.
constexpr double kPmIy = 179.712, kPmWy = 35.9424, kPmG = 10.7513;

std::map<QString, PmCase>& pm_cases()
{
    static std::map<QString, PmCase> cases;
    if (!cases.empty())
        return cases;
    const double Gd = std::round(kPmG * 1.35 * 1000) / 1000;
    // The README's portal: hung, level 1 1500 mm below the ceiling, posts
    // 1800 mm, span 1000 mm; 16 kN x 1.35 at 300 mm from post V1.
    cases["hung TP T 100, 16 kN at 300 mm"] = {true, 1000, 1800, 100, kPmIy, kPmWy, {{1500, kPmIy, Gd}}, {{0, 300, 21600}}};
    cases["standing TP T 100, 7 kN at 800 mm"] = {false, 1200, 2000, 100, kPmIy, kPmWy, {{1600, kPmIy, Gd}}, {{0, 800, 9450}}};
    cases["hung 2 levels, loads on both"] =
        {true, 1000, 0, 0, 150, 30, {{1500, 120, 0}, {700, 80, 0}}, {{0, 300, 1200}, {1, 800, 900}}};
    cases["standing 3 levels, loads off centre"] =
        {false, 900, 0, 0, 200, 40, {{1700, 100, 0}, {1100, 100, 0}, {500, 100, 0}}, {{0, 700, 1000}, {1, 200, 600}, {2, 450, 800}}};
    return cases;
}

constexpr int kPmCeiling = 100000;

FramePortal pm_portal(const PmCase& c)
{
    FramePortal p;
    p.variant = c.hung ? FrameVariant::Hung : FrameVariant::Standing;
    p.levels = static_cast<int>(c.levels.size());
    p.E = 210000;
    p.post1 = p.post2 = {c.postIy, c.postWy, 0};
    for (size_t k = 0; k < c.levels.size(); ++k)
        p.level[k] = {true, c.levels[k].H, c.depth, {c.levels[k].Iy, 1, c.levels[k].G}};
    p.L1 = c.span;
    p.S1 = p.S2 = c.levels[0].H;
    p.ceiling_y = kPmCeiling;
    const int axis1 = c.levels[0].H + static_cast<int>(c.depth / 2) * (c.hung ? 1 : -1);
    p.post_height = c.post > 0 ? c.post : axis1;
    p.EB1 = c.levels[0].H;
    for (const PmLoad& l : c.loads) {
        const int H = c.levels[static_cast<size_t>(l.level)].H;
        p.loads.push_back({l.x, c.hung ? kPmCeiling - H : H, l.P});
    }
    return p;
}

// The model's bending moments along a post, from its fixing outward: one
// sign for the whole post (the moment the part nearer the fixing exerts,
// anticlockwise positive), N*mm.
struct PmPostModel {
    double fixing = 0;
    double joint1 = 0;  // just on the fixing's side of level 1's joint
    double largest = 0; // of largest size along the post
};
struct PmModel {
    PmPostModel post[2];
};

PmModel pm_model(const PmCase& c)
{
    FeFrame fe;
    const double EA = 1e15, E = 210000;
    const double sg = c.hung ? -1.0 : 1.0;  // y of the levels: below the ceiling or above the floor
    // Level axes from the fixing, nearest first, as whole millimetres.
    std::vector<double> axes;
    for (const PmLevel& l : c.levels)
        axes.push_back(l.H + (c.hung ? 1 : -1) * c.depth / 2);
    std::vector<size_t> order(c.levels.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = order.size() - 1 - k;  // nearest the fixing first
    std::vector<int> postElements[2];
    std::vector<int> joint(c.levels.size() * 2, -1);
    for (int s = 0; s < 2; ++s) {
        int prev = fe.add_node(s * c.span, 0, true);
        for (size_t k : order) {
            const int j = fe.add_node(s * c.span, sg * axes[k]);
            joint[2 * k + s] = j;
            const int first = static_cast<int>(fe.elements.size());
            fe.add_member(prev, j, 40, EA, E * c.postIy * 1e4);
            for (int e = first; e < static_cast<int>(fe.elements.size()); ++e)
                postElements[s].push_back(e);
            prev = j;
        }
        if (c.post > axes[0]) {
            const int tip = fe.add_node(s * c.span, sg * c.post);
            fe.add_member(prev, tip, 5, EA, E * c.postIy * 1e4);
        }
    }
    for (size_t k = 0; k < c.levels.size(); ++k) {
        std::set<double> cuts;
        for (int i = 1; i < 200; ++i)
            cuts.insert(c.span * i / 200.0);
        for (const PmLoad& l : c.loads)
            if (l.level == int(k))
                cuts.insert(l.x);
        const double y = sg * axes[k];
        const double q = -c.levels[k].G * 9.81 / 1000;
        int last = joint[2 * k];
        std::map<double, int> at;
        for (double x : cuts) {
            const int n = fe.add_node(x, y);
            fe.add_element(last, n, EA, E * c.levels[k].Iy * 1e4, q);
            at[x] = n;
            last = n;
        }
        fe.add_element(last, joint[2 * k + 1], EA, E * c.levels[k].Iy * 1e4, q);
        for (const PmLoad& l : c.loads)
            if (l.level == int(k))
                fe.load[3 * at[l.x] + 1] -= l.P;
    }
    fe.solve();

    PmModel m;
    for (int s = 0; s < 2; ++s) {
        PmPostModel& pm = m.post[s];
        for (int e : postElements[s]) {
            const FeFrameElement& el = fe.elements[static_cast<size_t>(e)];
            // The elements run from the fixing outward: at their start the
            // part nearer the fixing acts through -f, at their end through f.
            const double a = -fe.end_moment(e, el.a), b = fe.end_moment(e, el.b);
            if (e == postElements[s].front())
                pm.fixing = a;
            if (el.b == joint[s])
                pm.joint1 = b;
            for (double v : {a, b})
                if (std::abs(v) > std::abs(pm.largest))
                    pm.largest = v;
        }
    }
    return m;
}

std::vector<LinePoint> pm_points(const BendingLine& line)
{
    std::vector<LinePoint> out;
    for (const BendingPoint& p : line)
        out.push_back({p.pos, p.w, p.M});
    return out;
}

// The first line at a position: at a joint the post's own line comes
// before the joint line of the free end.
const BendingPoint* pm_at(const BendingLine& line, double pos)
{
    for (const BendingPoint& p : line)
        if (p.pos == pos)
            return &p;
    return nullptr;
}

// The element model agrees with closed forms to about 1e-5 of the largest
// moment; the 1 mm the lines once missed shifted a fixing moment by 1e-4 to
// 3e-3 of it.
bool pm_near(double got, double want, double scale)
{
    return std::abs(got - want) <= 5e-5 * std::abs(scale);
}

// A one-level portal by slope-deflection: posts of height h clamped at their
// fixing, the level of span L rigidly joined, members that keep their
// length, free to sway. Unknowns: the joint rotations and the sway angle;
// the level's fixed-end moments from a point load P at a and a uniform load
// q. End moments clockwise positive, N*mm.
struct PmClosedForm {
    // The posts' bending moments (one sign along each post, from its fixing
    // outward), V1 and V2: at the fixing, at the joint.
    double base[2] = {0, 0}, joint[2] = {0, 0};
};
PmClosedForm pm_closed_form(double h, double L, double EIpost, double EIlevel, double P, double a, double q)
{
    const double b = L - a;
    const double FL = -(P * a * b * b / (L * L) + q * L * L / 12);  // level at post V1
    const double FR = P * a * a * b / (L * L) + q * L * L / 12;     // level at post V2
    const double kp = 2 * EIpost / h, kb = 2 * EIlevel / L;
    // Joint V1: kp (2 tA - 3 psi) + kb (2 tA + tB) + FL = 0; joint V2 alike;
    // no horizontal force: the posts' shears add to 0.
    const double A[3][3] = {{2 * kp + 2 * kb, kb, -3 * kp}, {kb, 2 * kp + 2 * kb, -3 * kp}, {3 * kp, 3 * kp, -12 * kp}};
    const double r[3] = {-FL, -FR, 0};
    auto det = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    double x[3];
    for (int c = 0; c < 3; ++c) {
        double m[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = j == c ? r[i] : A[i][j];
        x[c] = det(m) / det(A);
    }
    PmClosedForm f;
    for (int s = 0; s < 2; ++s) {
        // End moments clockwise: the bending moment is minus the start's
        // and the end's as it stands.
        f.base[s] = -kp * (x[s] - 3 * x[2]);
        f.joint[s] = kp * (2 * x[s] - 3 * x[2]);
    }
    return f;
}

}  // namespace

class TestFramePostMoments : public QObject {
    Q_OBJECT
private slots:
    void against_the_frame_model_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& [name, c] : pm_cases())
            QTest::newRow(qPrintable(name)) << name;
    }

    /// A post's line held the state 1 mm from its fixing at position 0:
    /// the page's moment at the fixing missed the shear times 1 mm
    /// (0,4743 against 0,4755 kNm for the README's portal at 16 kN).
    void against_the_frame_model()
    {
        QFETCH(QString, name);
        const PmCase& c = pm_cases().at(name);
        const FramePortal p = pm_portal(c);
        const FrameResults r = run_frame_statics(p);
        QVERIFY(r.frame.ok);
        QVERIFY(r.bending.messages.empty());
        const PmModel m = pm_model(c);
        const BendingLine* lines[2] = {&r.bending.V1, &r.bending.V2};
        const double joint1 = c.levels[0].H + (c.hung ? 1 : -1) * c.depth / 2;
        for (int s = 0; s < 2; ++s) {
            const PmPostModel& pm = m.post[s];
            const BendingLine& line = *lines[s];
            // Lines in N*m, the model in N*mm.
            const BendingPoint* fixing = pm_at(line, 0);
            const BendingPoint* joint = pm_at(line, joint1);
            QVERIFY(fixing && joint);
            qInfo("%s, post %d: at the fixing %.4f N*m (model %.4f), at level 1 %.4f (model %.4f), largest model %.4f",
                  qPrintable(name), s + 1, fixing->M, pm.fixing / 1000, joint->M, pm.joint1 / 1000, pm.largest / 1000);
            // The fixing is clamped: no deflection, and its moment is the frame's.
            QCOMPARE(fixing->w, 0.0);
            QVERIFY2(pm_near(std::abs(fixing->M) * 1000, std::abs(pm.fixing), pm.largest),
                     qPrintable(QStringLiteral("post %1 at its fixing: %2 N*m, model %3 N*m")
                                    .arg(s + 1).arg(fixing->M, 0, 'f', 6).arg(pm.fixing / 1000, 0, 'f', 6)));
            QVERIFY2(pm_near(std::abs(joint->M) * 1000, std::abs(pm.joint1), pm.largest),
                     qPrintable(QStringLiteral("post %1 at level 1: %2 N*m, model %3 N*m")
                                    .arg(s + 1).arg(joint->M, 0, 'f', 6).arg(pm.joint1 / 1000, 0, 'f', 6)));
            // One sign for the line: fixing and joint bend alike or against
            // each other as in the model.
            QCOMPARE(fixing->M * joint->M > 0, pm.fixing * pm.joint1 > 0);
            // The page: the line's extremes and the stress from the larger.
            PostCheckInput in;
            in.post = s + 1;
            in.line = pm_points(line);
            in.Wy = c.postWy;
            const PostCheckResult pc = check_frame_post(in);
            QVERIFY2(pm_near(pc.ext.Mabs() * 1000, std::abs(pm.largest), pm.largest),
                     qPrintable(QStringLiteral("post %1 largest moment %2 N*m, model %3 N*m")
                                    .arg(s + 1).arg(pc.ext.Mabs(), 0, 'f', 6).arg(pm.largest / 1000, 0, 'f', 6)));
            QVERIFY(pm_near(pc.sigma * c.postWy * 1000, std::abs(pm.largest), pm.largest));
        }
    }

    /// The README's portal at 16 kN, by the closed form: post 1 bends one
    /// way at its fixing and the other way at level 1. The page's figure of
    /// the fixing's sign ("max." or "min.") is the fixing moment, and the
    /// other one the joint's; post 2 likewise.
    void readme_portal_against_the_closed_form()
    {
        const PmCase& c = pm_cases().at("hung TP T 100, 16 kN at 300 mm");
        const FrameResults r = run_frame_statics(pm_portal(c));
        const double EI = 210000 * kPmIy * 1e4, q = c.levels[0].G * 9.81 / 1000;
        const PmClosedForm f = pm_closed_form(c.levels[0].H + c.depth / 2, c.span, EI, EI, 21600, 300, q);
        qInfo("closed form: post 1 %.4f / %.4f N*m, post 2 %.4f / %.4f N*m at the fixing / the joint", f.base[0] / 1000,
              f.joint[0] / 1000, f.base[1] / 1000, f.joint[1] / 1000);
        for (int s = 0; s < 2; ++s) {
            QVERIFY(f.base[s] * f.joint[s] < 0);
            PostCheckInput in;
            in.post = s + 1;
            in.line = pm_points(s == 0 ? r.bending.V1 : r.bending.V2);
            in.Wy = c.postWy;
            const PostCheckResult pc = check_frame_post(in);
            const BendingPoint* fixing = pm_at(s == 0 ? r.bending.V1 : r.bending.V2, 0);
            QVERIFY(fixing);
            const double atFixing = fixing->M > 0 ? pc.ext.Mmax : pc.ext.Mmin;  // N*m
            const double other = fixing->M > 0 ? pc.ext.Mmin : pc.ext.Mmax;
            QVERIFY2(std::abs(std::abs(atFixing) * 1000 - std::abs(f.base[s])) <= 1e-6 * std::abs(f.base[s]) + 1,
                     qPrintable(QStringLiteral("post %1 shows %2 kNm of the fixing's sign, closed form %3 kNm")
                                    .arg(s + 1).arg(atFixing / 1000, 0, 'f', 6).arg(f.base[s] / 1e6, 0, 'f', 6)));
            QVERIFY2(std::abs(std::abs(other) * 1000 - std::abs(f.joint[s])) <= 1e-6 * std::abs(f.joint[s]) + 1,
                     qPrintable(QStringLiteral("post %1 shows %2 kNm of the joint's sign, closed form %3 kNm")
                                    .arg(s + 1).arg(other / 1000, 0, 'f', 6).arg(f.joint[s] / 1e6, 0, 'f', 6)));
        }
    }
};

PONTIX_TEST_MAIN(TestFramePostMoments)
#include "tst_frame_post_moments.moc"
