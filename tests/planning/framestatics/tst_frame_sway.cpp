// tools/framecheck run on portals hung and standing, one to three levels,
// loaded off centre, each held against the plane-frame model of the tests
// (FrameFeModel.h: two-node frame elements, very large EA, rigid joints,
// posts clamped at their fixing): fixing reactions, the largest deflection
// of every level and the largest sway of both posts.
#include "test_files.h"
#include "testmain.h"

#include "FrameFeModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

struct SwayLevel {
    double distance = 0, I = 0;
};
struct SwayPoint {
    int level = 0;
    double x = 0, F = 0;
};
struct SwayUdl {
    int level = 0;
    double a = 0, b = 0, q = 0;
};
struct SwayCase {
    bool hung = true;
    double span = 1000, E = 210000, postI = 1e6;
    std::vector<SwayLevel> levels;  // nearest the fixing first
    std::vector<SwayPoint> points;
    std::vector<SwayUdl> udl;
};

QJsonObject sway_json(const SwayCase& c)
{
    QJsonArray lv, pts, udl;
    for (const SwayLevel& l : c.levels)
        lv.append(QJsonObject{{"distance", l.distance}, {"I", l.I}});
    for (const SwayPoint& p : c.points)
        pts.append(QJsonArray{p.level, p.x, p.F});
    for (const SwayUdl& u : c.udl)
        udl.append(QJsonArray{u.level, u.a, u.b, u.q});
    return {{"variant", c.hung ? "hung" : "standing"}, {"span", c.span}, {"E", c.E}, {"post_I", c.postI},
            {"levels", lv}, {"points", pts}, {"udl", udl}};
}

// The model's answers in the tool's terms.
struct SwayModel {
    double left[3] = {0, 0, 0}, right[3] = {0, 0, 0};  // Rx, Ry, M of each fixing
    std::vector<double> deflection;                    // per level, downward positive
    double sway[2] = {0, 0};                           // per post, x right
};

double sway_largest(double best, double v)
{
    return std::abs(v) > std::abs(best) ? v : best;
}

SwayModel sway_model(const SwayCase& c)
{
    FeFrame fe;
    const double EA = 1e15;
    const double sg = c.hung ? -1.0 : 1.0;
    const int base[2] = {fe.add_node(0, 0, true), fe.add_node(c.span, 0, true)};
    std::vector<int> postNodes[2];
    int baseElement[2] = {-1, -1};
    int prev[2] = {base[0], base[1]};
    std::vector<std::pair<int, int>> joints;
    for (const SwayLevel& l : c.levels) {
        int j[2];
        for (int s = 0; s < 2; ++s) {
            j[s] = fe.add_node(s * c.span, sg * l.distance);
            if (baseElement[s] < 0)
                baseElement[s] = static_cast<int>(fe.elements.size());
            const std::vector<int> ids = fe.add_member(prev[s], j[s], 20, EA, c.E * c.postI);
            postNodes[s].insert(postNodes[s].end(), ids.begin(), ids.end());
            prev[s] = j[s];
        }
        joints.push_back({j[0], j[1]});
    }
    // Each level cut at its loads and every span/200, its distributed loads on whole elements.
    std::vector<std::vector<int>> levelNodes(c.levels.size());
    std::vector<std::map<double, int>> at(c.levels.size());
    for (size_t k = 0; k < c.levels.size(); ++k) {
        std::set<double> cuts;
        for (int i = 0; i <= 200; ++i)
            cuts.insert(c.span * i / 200.0);
        for (const SwayPoint& p : c.points)
            if (p.level == int(k))
                cuts.insert(p.x);
        for (const SwayUdl& u : c.udl)
            if (u.level == int(k)) {
                cuts.insert(u.a);
                cuts.insert(u.b);
            }
        const double y = sg * c.levels[k].distance;
        int last = joints[k].first;
        levelNodes[k].push_back(last);
        at[k][0] = last;
        for (auto it = std::next(cuts.begin()); it != cuts.end(); ++it) {
            const double x = *it;
            const int node = std::next(it) == cuts.end() ? joints[k].second : fe.add_node(x, y);
            const double mid = (x + fe.nodes[last].x) / 2;
            double q = 0;
            for (const SwayUdl& u : c.udl)
                if (u.level == int(k) && u.a < mid && mid < u.b)
                    q -= u.q;
            fe.add_element(last, node, EA, c.E * c.levels[k].I, q);
            levelNodes[k].push_back(node);
            at[k][x] = node;
            last = node;
        }
    }
    for (const SwayPoint& p : c.points)
        fe.load[3 * at[static_cast<size_t>(p.level)][p.x] + 1] -= p.F;
    fe.solve();

    SwayModel m;
    for (int s = 0; s < 2; ++s) {
        const std::array<double, 3> r = fe.end_force(baseElement[s], base[s]);
        std::copy(r.begin(), r.end(), s == 0 ? m.left : m.right);
        for (int node : postNodes[s])
            m.sway[s] = sway_largest(m.sway[s], fe.ux(node));
    }
    for (const std::vector<int>& nodes : levelNodes) {
        double best = 0;
        for (int node : nodes)
            best = sway_largest(best, -fe.uy(node));
        m.deflection.push_back(best);
    }
    return m;
}

double sway_total_load(const SwayCase& c)
{
    double total = 0;
    for (const SwayPoint& p : c.points)
        total += p.F;
    for (const SwayUdl& u : c.udl)
        total += u.q * (u.b - u.a);
    return total;
}

std::map<QString, SwayCase>& sway_cases()
{
    static std::map<QString, SwayCase> cases;
    if (!cases.empty())
        return cases;
    const SwayLevel one{1400, 1e6};
    cases["hung 1 level, point at a quarter"] = {true, 1000, 210000, 1e6, {one}, {{0, 250, 1000}}, {}};
    cases["standing 1 level, two points"] = {false, 1100, 210000, 1.2e6, {{1500, 2e6}}, {{0, 150, 800}, {0, 700, 300}}, {}};
    cases["hung 2 levels, points off centre"] =
        {true, 1000, 210000, 1.5e6, {{700, 0.8e6}, {1500, 1.2e6}}, {{0, 300, 1200}, {1, 800, 500}}, {}};
    cases["standing 2 levels, point on the lower level"] =
        {false, 1200, 210000, 1e6, {{600, 1e6}, {1400, 1e6}}, {{0, 200, 1500}}, {}};
    cases["hung 3 levels, points off centre"] =
        {true, 1000, 210000, 1e6, {{500, 0.6e6}, {1000, 0.9e6}, {1600, 1.4e6}}, {{0, 150, 700}, {1, 600, 900}, {2, 350, 400}}, {}};
    cases["standing 3 levels, point on the top level"] =
        {false, 900, 200000, 2e6, {{500, 1e6}, {1100, 1e6}, {1700, 1e6}}, {{2, 700, 1000}}, {}};
    cases["hung 1 level, partial distributed load"] = {true, 1000, 210000, 1e6, {one}, {}, {{0, 100, 650, 2.0}}};
    cases["standing 2 levels, partial distributed loads"] =
        {false, 1100, 210000, 1.2e6, {{800, 1.2e6}, {1600, 1.2e6}}, {{1, 300, 1000}}, {{0, 100, 650, 1.5}}};
    cases["hung 3 levels, partial distributed load"] =
        {true, 1000, 210000, 1e6, {{500, 1e6}, {1000, 1e6}, {1600, 1e6}}, {}, {{1, 0, 400, 3.0}}};
    cases["hung 1 level, symmetric"] = {true, 1000, 210000, 1e6, {one}, {{0, 500, 1000}}, {}};
    // Loads on a post axis go straight into that post; loads 1 mm beside it
    // nearly so.
    cases["hung 1 level, loads on both post axes"] =
        {true, 1000, 210000, 1e6, {one}, {{0, 0, 1000}, {0, 1000, 400}, {0, 600, 700}}, {}};
    cases["hung 1 level, loads 1 mm beside the post axes"] =
        {true, 1000, 210000, 1e6, {one}, {{0, 1, 1000}, {0, 999, 400}, {0, 600, 700}}, {}};
    cases["standing 3 levels, loads on the post axes of every level"] =
        {false, 900, 210000, 1e6, {{500, 1e6}, {1100, 1e6}, {1700, 1e6}},
         {{0, 0, 500}, {1, 900, 800}, {2, 0, 300}, {2, 450, 600}}, {}};
    // Levels closer than their profiles' load bands once allowed: each load
    // still counts on its own level only.
    cases["standing 2 levels 210 mm apart"] =
        {false, 1000, 210000, 1e6, {{1290, 1e6}, {1500, 1e6}}, {{0, 500, 1350}, {1, 300, 900}}, {}};
    return cases;
}

}  // namespace

class TestFrameSway : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QJsonObject all;
        for (const auto& [name, c] : sway_cases())
            all.insert(name, sway_json(c));
        results_ = run(QJsonDocument(all).toJson());
        QCOMPARE(int(results_.size()), int(sway_cases().size()));
    }

    // Reactions and fixing moments within 0.5 %, deflections and sway within
    // 1 %. The program carries a distributed load as eleven point loads, the
    // model as a true distributed load; the same bounds hold for them.
    void portal_against_the_frame_model_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& [name, c] : sway_cases())
            QTest::newRow(qPrintable(name)) << name;
    }
    void portal_against_the_frame_model()
    {
        QFETCH(QString, name);
        const SwayCase& c = sway_cases().at(name);
        const QJsonObject r = results_.value(name).toObject();
        QVERIFY2(!r.contains("error"), qPrintable(r.value("error").toString()));
        const SwayModel m = sway_model(c);
        const double total = sway_total_load(c);
        const double forceTol = 0.005, deflTol = 0.01;
        // Besides the share, what the printed digits and the model's
        // sampling of a line leave open.
        auto check = [&](double got, double want, double tol, double slack, const QString& what) {
            const double bound = tol * std::abs(want) + slack;
            qInfo("%s: %s %.6g, model %.6g (%.3f %%)", qPrintable(name), qPrintable(what), got, want,
                  std::abs(want) > 0 ? 100 * std::abs(got - want) / std::abs(want) : 0.0);
            QVERIFY2(std::abs(got - want) <= bound,
                     qPrintable(QStringLiteral("%1: %2 %3, model %4").arg(name, what).arg(got).arg(want)));
        };
        const QJsonObject re = r.value("reactions").toObject();
        const char* sides[2] = {"left", "right"};
        for (int s = 0; s < 2; ++s) {
            const QJsonArray a = re.value(sides[s]).toArray();
            const double* want = s == 0 ? m.left : m.right;
            check(a[0].toDouble(), want[0], forceTol, 1e-6 * total, QStringLiteral("%1 Rx").arg(sides[s]));
            check(a[1].toDouble(), want[1], forceTol, 1e-6 * total, QStringLiteral("%1 Ry").arg(sides[s]));
            check(a[2].toDouble(), want[2], forceTol, 1e-6 * total * c.span, QStringLiteral("%1 M").arg(sides[s]));
        }
        // Vertical loads: the horizontal reactions balance, the vertical ones carry the load.
        const double rxl = re.value("left").toArray()[0].toDouble(), rxr = re.value("right").toArray()[0].toDouble();
        QVERIFY2(std::abs(rxl + rxr) <= 1e-9 * total, qPrintable(QString::number(rxl + rxr)));
        const double ry = re.value("left").toArray()[1].toDouble() + re.value("right").toArray()[1].toDouble();
        QVERIFY(std::abs(ry - total) <= 1e-6 * total);

        const QJsonArray d = r.value("level_max_deflection_mm").toArray();
        QCOMPARE(int(d.size()), int(c.levels.size()));
        for (int k = 0; k < int(d.size()); ++k)
            check(d[k].toDouble(), m.deflection[static_cast<size_t>(k)], deflTol, 1e-6,
                  QStringLiteral("level %1 deflection").arg(k));
        const QJsonArray sw = r.value("post_max_sway_mm").toArray();
        for (int s = 0; s < 2; ++s)
            check(sw[s].toDouble(), m.sway[s], deflTol, 1e-6, QStringLiteral("%1 post sway").arg(sides[s]));
    }

    // The portal of the review: one level hung 1400 mm below the ceiling,
    // span 1000 mm, 1000 N at 250 mm, I 10^6 mm^4 throughout, E 210000, as
    // the review's independent model gives it (the chain held against sway
    // gave 35134 / 20013 N*mm and 75.3 / 42.9 N).
    void worked_example()
    {
        const QJsonObject r = results_.value("hung 1 level, point at a quarter").toObject();
        const QJsonArray left = r.value("reactions").toObject().value("left").toArray();
        const QJsonArray right = r.value("reactions").toObject().value("right").toArray();
        QCOMPARE(qRound(std::abs(left[2].toDouble())), 22587);
        QCOMPARE(qRound(std::abs(right[2].toDouble())), 32560);
        QCOMPARE(std::round(std::abs(left[0].toDouble()) * 10) / 10, 59.1);
        QCOMPARE(std::round(std::abs(right[0].toDouble()) * 10) / 10, 59.1);
        QCOMPARE(std::round(left[1].toDouble() * 10) / 10, 760.0);
        const QJsonArray sway = r.value("post_max_sway_mm").toArray();
        QCOMPARE(std::round(std::abs(sway[1].toDouble()) * 1000) / 1000, 0.031);
    }

    // Cases the statics cannot take come back with a reason.
    void refused_cases()
    {
        QJsonObject all;
        QJsonObject base = sway_json(sway_cases().at("hung 1 level, symmetric"));
        QJsonObject c = base;
        c.insert("variant", "sideways");
        all.insert("variant", c);
        c = base;
        c.insert("points", QJsonArray{QJsonArray{0, 1001, 100}});
        all.insert("load beyond the post", c);
        c = base;
        c.insert("levels", QJsonArray{});
        all.insert("no level", c);
        const QJsonObject r = run(QJsonDocument(all).toJson());
        for (const char* k : {"variant", "load beyond the post", "no level"})
            QVERIFY2(!r.value(k).toObject().value("error").toString().isEmpty(), k);
    }

private:
    QJsonObject run(const QByteArray& json) { return test_files::run_case_tool("framecheck", dir_.path(), json); }
    QTemporaryDir dir_;
    QJsonObject results_;
};

PONTIX_TEST_MAIN(TestFrameSway)
#include "tst_frame_sway.moc"
