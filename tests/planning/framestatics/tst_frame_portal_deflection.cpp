// The deflections of a portal as the results page shows them and as
// framecheck prints them, held against a plane-frame model of the portal as
// it really hangs or stands (FramePortalModel.h: posts with their axial and
// bending stiffness clamped at the ceiling or floor, free to sway, running
// on past level 1 to their free ends).
//
// What each number is:
// - a level's bending line (LB_E1; framecheck's "level_max_deflection_mm"):
//   the level's deflection against the chord between its two joints. The
//   statics keep the members' length, so it is also the level's vertical
//   displacement less the stretch of the posts;
// - the level's deflection on the results page: that deflection times the
//   deflection factor kf of the level check (framecheck's
//   "level_factored_deflection_mm");
// - a post's deflection on the results page: the largest sideways
//   displacement along the post, its free end past level 1 included
//   (framecheck's "post_max_sway_mm" once it is given the post length).
#include "test_files.h"
#include "testmain.h"

#include "FrameChecks.h"
#include "FrameLists.h"
#include "FramePortalModel.h"
#include "FrameStatics.h"
#include "ReadmePortal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <map>

using namespace framestatics;

namespace {

// TP T 100 as the catalogue once held the whole tube: depth mm, Iy cm^4, Wy cm^3,
// weight kg/m; E N/mm^2.
constexpr double kPdDepth = 100, kPdIy = 212.634, kPdWy = 42.5267, kPdG = 10.7513, kPdE = 210000;
// Where the portal window puts a portal: ceiling y and post V1's x.
constexpr int kPdCeilingY = 5000, kPdLeftX = 500;
// The deflection factor of the level check for posts of the 100 series,
// level 1 at most 1750 mm from the fixing, span below 1500 mm.
constexpr double kPdFactor = 3.2 / 1.2;

struct PdCase {
    bool hung = true;
    int span = 1000, post = 1800, eb1 = 1500;  // as the portal window holds them, mm
    int loadX = 300;                           // from post V1's axis, mm
    double kN = 5;                             // as typed; the statics apply 1.35
};

std::map<QString, PdCase>& pd_cases()
{
    static std::map<QString, PdCase> cases;
    if (!cases.empty())
        return cases;
    // The review's portal: hung, level 1 1500 mm below the ceiling, posts
    // 1800 mm, 5 kN at x = 1300 on screen, 300 mm from post V1.
    cases["hung, the review's portal"] = {};
    // On the floor, the load near post V2: the frame sways sideways, away
    // from the load, and post V2's free end moves farthest.
    cases["standing, load near post V2"] = {false, 1200, 2000, 1600, 950, 3};
    return cases;
}

// ----------------------------------------------------- the program's side

FrameElementRow pd_member(const char* lk, int x, int y, int length, const PdCase& c)
{
    FrameElementRow r;
    r.LK = QLatin1String(lk);
    r.Bauteil = QStringLiteral("TP T 100");
    r.X = x;
    r.Y = y;
    r.XL1 = length;
    r.W01 = kPdDepth;
    r.W10 = kPdWy;
    r.W11 = kPdIy;
    r.W12 = kPdG;
    r.W21 = kPdE;
    r.W15 = c.eb1;
    return r;
}

// The element rows as the portal window and the force dialog write them.
std::vector<FrameElementRow> pd_rows(const PdCase& c)
{
    const int base = c.hung ? kPdCeilingY : 0;
    const int level = c.hung ? kPdCeilingY - c.eb1 : c.eb1;
    FrameElementRow force;
    force.LK = QStringLiteral("KF");
    force.Bauteil = QStringLiteral("Kraft");
    force.X = kPdLeftX + c.loadX;
    force.Y = level;
    force.Kraft1 = c.kN;
    return {pd_member("TP_V1", kPdLeftX, base, c.post, c), pd_member("TP_V2", kPdLeftX + c.span, base, c.post, c),
            pd_member("TP_E1", kPdLeftX, level, c.span, c), force};
}

std::vector<LinePoint> pd_points(const BendingLine& line)
{
    std::vector<LinePoint> out;
    for (const BendingPoint& p : line)
        out.push_back({p.pos, p.w, p.M});
    return out;
}

// What the program computes and what the results page shows of it.
// Sideways values as displacements, x to the right.
struct PdProgram {
    double level_w = 0;             // largest deflection of the level's bending line, mm
    double level_shown = 0;         // the level's deflection on the results page, mm
    double kf = 0;                  // the factor the level check applied
    double post_shown[2] = {0, 0};  // the posts' deflections on the results page, mm
    double joint_ux[2] = {0, 0};    // the posts at level 1, mm
    double tip_ux[2] = {0, 0};      // the posts' free ends, mm
    double M_level_max = 0, M_level_min = 0;  // level moments, N*m, sagging positive
};

PdProgram pd_program(const PdCase& c)
{
    const FrameLists L = build_frame_lists(pd_rows(c), [](int) { return QString(); });
    const FramePortal p =
        portal_from_lists(L, c.hung ? FrameVariant::Hung : FrameVariant::Standing, kPdCeilingY, c.post, c.eb1);
    const FrameResults r = run_frame_statics(p);
    PdProgram out;
    out.level_w = line_extremes(pd_points(r.bending.E1)).wext();
    // The level check as the results page runs it.
    LevelCheckInput in;
    in.line = pd_points(r.bending.E1);
    in.Wy = kPdWy;
    in.EB1 = c.eb1;
    in.S = c.span;
    in.series = FramePostSeries::S100;
    const BalancedMember& lm = r.balanced[static_cast<size_t>(r.chain.level_member)];
    in.joints = true;
    in.M_left = -lm.M_start / 1000;
    in.M_right = lm.M_end / 1000;
    const LevelCheckResult lc = check_frame_level(in);
    out.level_shown = std::round(lc.w_checked * 1e9) / 1e9;
    out.kf = lc.factors.kf;
    out.M_level_max = lc.ext.Mmax;
    out.M_level_min = lc.ext.Mmin;
    // A post's line points outward on the ceiling and inward on the floor;
    // its joint line is labelled with the level axis's distance from the
    // fixing, its end line with the post length.
    const BendingLine* posts[2] = {&r.bending.V1, &r.bending.V2};
    const double toX[2] = {c.hung ? -1.0 : 1.0, c.hung ? 1.0 : -1.0};
    const double joint = c.hung ? c.eb1 + kPdDepth / 2 : c.eb1 - kPdDepth / 2;
    for (int s = 0; s < 2; ++s) {
        out.post_shown[s] = line_extremes(pd_points(*posts[s])).wabs();
        for (const BendingPoint& q : *posts[s]) {
            if (q.pos == joint)
                out.joint_ux[s] = toX[s] * q.w;
            if (q.pos == c.post)
                out.tip_ux[s] = toX[s] * q.w;
        }
    }
    return out;
}

// ------------------------------------------------------ the frame model

PortalModelResult pd_model(const PdCase& c, bool stretch, bool sway = true)
{
    PortalModelCase m = portal_model_tp100(c.hung, c.span, c.post, c.eb1, c.loadX, c.kN);
    m.stretch = stretch;
    m.sway = sway;
    return portal_model(m);
}

double pd_rel(double got, double want)
{
    return std::abs(want) > 0 ? std::abs(got - want) / std::abs(want) : std::abs(got);
}

// The framecheck case of a portal as the results page computes it: the
// level on its axis with its design weight, the posts' whole length, the
// post series and the level's height as the portal window holds it.
QJsonObject pd_framecheck_case(const PdCase& c)
{
    const double I = kPdIy * 1e4;
    const double axis = c.hung ? c.eb1 + kPdDepth / 2 : c.eb1 - kPdDepth / 2;
    return {{"variant", c.hung ? "hung" : "standing"},
            {"span", c.span},
            {"E", kPdE},
            {"post_I", I},
            {"levels", QJsonArray{QJsonObject{{"distance", axis}, {"I", I}, {"G", std::round(kPdG * 1.35 * 1000) / 1000}}}},
            {"points", QJsonArray{QJsonArray{0, c.loadX, c.kN * 1000 * 1.35}}},
            {"post_length", c.post},
            {"post_series", "100"},
            {"level1_height", c.eb1}};
}

}  // namespace

class TestFramePortalDeflection : public QObject {
    Q_OBJECT
private slots:
    void against_the_frame_model_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& [name, c] : pd_cases())
            QTest::newRow(qPrintable(name)) << name;
    }

    /// Review: a hung portal showed a level deflection of 0,38 mm where
    /// framecheck gave 0,14 mm, and posts 0,18 / 0,12 mm against a sway of
    /// 0,07 / 0,11 mm. Each number is held to the frame model as the
    /// quantity it is.
    void against_the_frame_model()
    {
        QFETCH(QString, name);
        const PdCase& c = pd_cases().at(name);
        const PdProgram p = pd_program(c);
        // The statics keep the members' length; the model with real
        // hangers shows what that leaves out.
        const PortalModelResult rigid = pd_model(c, false), real = pd_model(c, true), still = pd_model(c, false, false);
        qInfo("%s: level line %.6f mm, shown %.6f mm (kf %.4f); model against the chord %.6f (real hangers %.6f), "
              "vertical displacement with the hangers' stretch %.6f (joints drop %.4f / %.4f)",
              qPrintable(name), p.level_w, p.level_shown, p.kf, rigid.level_chord, real.level_chord, real.level_total,
              real.joint_drop[0], real.joint_drop[1]);
        qInfo("%s: posts shown %.4f / %.4f mm, at level 1 %.4f / %.4f, free ends %.4f / %.4f; model at level 1 "
              "%.4f / %.4f (real hangers %.4f / %.4f, without sway %.4f / %.4f), free ends %.4f / %.4f, largest %.4f / %.4f",
              qPrintable(name), p.post_shown[0], p.post_shown[1], p.joint_ux[0], p.joint_ux[1], p.tip_ux[0],
              p.tip_ux[1], rigid.joint_sway[0], rigid.joint_sway[1], real.joint_sway[0], real.joint_sway[1],
              still.tip_sway[0], still.tip_sway[1], rigid.tip_sway[0], rigid.tip_sway[1], rigid.post_sway[0],
              rigid.post_sway[1]);

        // The level's line is its deflection against the chord: it agrees
        // with the model's, with stiff or with real hangers, and not with
        // the level's vertical displacement, which adds the hangers' or
        // posts' stretch.
        QVERIFY2(pd_rel(p.level_w, rigid.level_chord) < 0.01, qPrintable(QString::number(rigid.level_chord)));
        QVERIFY2(pd_rel(p.level_w, real.level_chord) < 0.01, qPrintable(QString::number(real.level_chord)));
        QVERIFY2(pd_rel(p.level_w, real.level_total) > 0.05, qPrintable(QString::number(real.level_total)));
        // The results page shows it times the level check's factor.
        QCOMPARE(p.kf, kPdFactor);
        QCOMPARE(p.level_shown, std::round(std::abs(p.level_w) * kPdFactor * 1e9) / 1e9);
        QVERIFY(pd_rel(p.level_shown, kPdFactor * std::abs(rigid.level_chord)) < 0.01);
        // The level's moments: the largest sagging moment and the hogging
        // moment at the joint that carries more.
        QVERIFY2(pd_rel(p.M_level_max * 1000, rigid.M_span_max) < 0.01, qPrintable(QString::number(rigid.M_span_max)));
        QVERIFY(pd_rel(p.M_level_min * 1000, std::min(rigid.M_joint[0], rigid.M_joint[1])) < 0.01);

        for (int s = 0; s < 2; ++s) {
            // The frame sways: both posts move sideways at level 1 by the
            // model's amount (a frame held against sway would show 0 there).
            QVERIFY2(pd_rel(p.joint_ux[s], rigid.joint_sway[s]) < 0.01,
                     qPrintable(QStringLiteral("post %1 at level 1: %2, model %3").arg(s + 1).arg(p.joint_ux[s]).arg(rigid.joint_sway[s])));
            QVERIFY(std::abs(still.joint_sway[s]) < 1e-6);
            // Past level 1 the post turns with the joint: the program takes
            // the turn from the slope over the post's last 40 mm before the
            // joint, which falls short of the joint's own slope by a few
            // per cent.
            const double turn = p.tip_ux[s] - p.joint_ux[s], turnModel = rigid.tip_sway[s] - rigid.joint_sway[s];
            QVERIFY2(pd_rel(turn, turnModel) < 0.10,
                     qPrintable(QStringLiteral("post %1 turns its free end by %2, model %3").arg(s + 1).arg(turn).arg(turnModel)));
            // The page shows the largest sideways displacement along the post.
            QVERIFY2(pd_rel(p.post_shown[s], std::abs(rigid.post_sway[s])) < 0.05,
                     qPrintable(QStringLiteral("post %1 shows %2, model %3").arg(s + 1).arg(p.post_shown[s]).arg(rigid.post_sway[s])));
        }
    }

    /// framecheck, given the portal as the results page computes it, prints
    /// beside its own figures the ones the page shows.
    void framecheck_prints_what_the_page_shows()
    {
        QJsonObject all;
        for (const auto& [name, c] : pd_cases())
            all.insert(name, pd_framecheck_case(c));
        // The review's input: the nominal geometry, no weight, the posts ending at the level.
        all.insert("nominal",
                   QJsonObject{{"variant", "hung"}, {"span", 1000}, {"E", kPdE}, {"post_I", kPdIy * 1e4},
                               {"levels", QJsonArray{QJsonObject{{"distance", 1500}, {"I", kPdIy * 1e4}}}},
                               {"points", QJsonArray{QJsonArray{0, 300, 6750}}}});
        const QJsonObject out = test_files::run_case_tool("framecheck", dir_.path(), QJsonDocument(all).toJson());
        for (const auto& [name, c] : pd_cases()) {
            const QJsonObject r = out.value(name).toObject();
            QVERIFY2(!r.contains("error"), qPrintable(r.value("error").toString()));
            const PdProgram p = pd_program(c);
            QCOMPARE(r.value("level_max_deflection_mm").toArray()[0].toDouble(), p.level_w);
            QCOMPARE(r.value("level_deflection_factor").toArray()[0].toDouble(), p.kf);
            QCOMPARE(std::round(r.value("level_factored_deflection_mm").toArray()[0].toDouble() * 1e9) / 1e9, p.level_shown);
            const QJsonArray sway = r.value("post_max_sway_mm").toArray();
            QCOMPARE(std::abs(sway[0].toDouble()), p.post_shown[0]);
            QCOMPARE(std::abs(sway[1].toDouble()), p.post_shown[1]);
        }
        // The review's numbers, as shown ("0.00") and as framecheck gave them.
        auto shown = [](double v) { return QString::number(std::abs(v), 'f', 2); };
        const QJsonObject page = out.value("hung, the review's portal").toObject();
        QCOMPARE(shown(page.value("level_factored_deflection_mm").toArray()[0].toDouble()), QStringLiteral("0.38"));
        QCOMPARE(shown(page.value("post_max_sway_mm").toArray()[0].toDouble()), QStringLiteral("0.18"));
        QCOMPARE(shown(page.value("post_max_sway_mm").toArray()[1].toDouble()), QStringLiteral("0.12"));
        const QJsonObject nominal = out.value("nominal").toObject();
        QCOMPARE(shown(nominal.value("level_max_deflection_mm").toArray()[0].toDouble()), QStringLiteral("0.14"));
        QCOMPARE(shown(nominal.value("post_max_sway_mm").toArray()[0].toDouble()), QStringLiteral("0.07"));
        QCOMPARE(shown(nominal.value("post_max_sway_mm").toArray()[1].toDouble()), QStringLiteral("0.11"));
        QVERIFY(!nominal.contains("level_factored_deflection_mm"));
    }

    /// The README's worked portal: the figures its framecheck paragraph
    /// states (read from the README) are what framecheck prints for the
    /// last case of tools/framecheck/example.json, that case is the portal
    /// the paragraph describes, and the figures agree with the frame model.
    void readme_portal_figures()
    {
        const QString source = qEnvironmentVariable("PONTIX_SOURCE_DIR");
        const ReadmePortal rp = readme_portal(source + QStringLiteral("/README.md"));
        QVERIFY2(rp.found, "the README's framecheck paragraph does not read as expected");
        QFile file(source + QStringLiteral("/tools/framecheck/example.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject cases = QJsonDocument::fromJson(file.readAll()).object();
        QString key;
        for (const QString& k : cases.keys())
            if (k.startsWith(QLatin1String("hung portal as the results page shows it")))
                key = k;
        QVERIFY(!key.isEmpty());
        const QJsonObject example = cases.value(key).toObject();
        // The case is the paragraph's portal.
        const QJsonObject level = example.value("levels").toArray()[0].toObject();
        QCOMPARE(example.value("post_I").toDouble(), rp.I_cm4 * 1e4);
        QCOMPARE(level.value("I").toDouble(), rp.I_cm4 * 1e4);
        QCOMPARE(level.value("G").toDouble(), rp.G);
        QCOMPARE(level.value("distance").toInt(), 1550);
        QCOMPARE(example.value("points").toArray()[0].toArray(), (QJsonArray{0, 300, 6750}));
        QCOMPARE(example.value("span").toInt(), 1000);
        QCOMPARE(example.value("post_length").toInt(), 1800);
        QCOMPARE(example.value("level1_height").toInt(), 1500);
        // The nominal geometry: level axis at 1500 mm, posts ending there, no weight.
        QJsonObject nominal = example;
        for (const char* k : {"post_length", "post_series", "level1_height"})
            nominal.remove(QLatin1String(k));
        nominal.insert("levels", QJsonArray{QJsonObject{{"distance", 1500}, {"I", rp.I_cm4 * 1e4}}});
        const QJsonObject out = test_files::run_case_tool(
            "framecheck", dir_.path(), QJsonDocument(QJsonObject{{"page", example}, {"nominal", nominal}}).toJson());
        const QJsonObject page = out.value("page").toObject(), nom = out.value("nominal").toObject();
        auto fixed = [](double v, int places) { return QString::number(std::abs(v), 'f', places); };
        auto shown = [&](double v) { return fixed(v, 2).replace(QLatin1Char('.'), QLatin1Char(',')); };
        const double chord = page.value("level_max_deflection_mm").toArray()[0].toDouble();
        const double onPage = page.value("level_factored_deflection_mm").toArray()[0].toDouble();
        const QJsonArray sway = page.value("post_max_sway_mm").toArray();
        QCOMPARE(fixed(chord, 3), fixed(rp.chord, 3));
        QCOMPARE(fixed(onPage, 3), fixed(rp.page, 3));
        QCOMPARE(shown(onPage), rp.pageShown);
        for (int s = 0; s < 2; ++s) {
            QCOMPARE(fixed(sway[s].toDouble(), 3), fixed(rp.post[s], 3));
            QCOMPARE(shown(sway[s].toDouble()), rp.postShown[s]);
            QCOMPARE(fixed(nom.value("post_max_sway_mm").toArray()[s].toDouble(), 3), fixed(rp.nominalPost[s], 3));
        }
        QCOMPARE(fixed(nom.value("level_max_deflection_mm").toArray()[0].toDouble(), 3), fixed(rp.nominalChord, 3));

        // The frame model with the README's section: the same figures.
        PortalModelCase m = portal_model_tp100(true, 1000, 1800, 1500, 300, 5);
        m.Iy = rp.I_cm4 * 1e4;
        m.q = rp.G * 9.81 / 1000;
        m.stretch = false;
        const PortalModelResult pm = portal_model(m);
        QVERIFY2(pd_rel(rp.chord, pm.level_chord) < 0.01, qPrintable(QString::number(pm.level_chord)));
        QVERIFY2(pd_rel(rp.page, kPdFactor * pm.level_chord) < 0.01, qPrintable(QString::number(pm.level_chord)));
        for (int s = 0; s < 2; ++s)
            QVERIFY2(pd_rel(rp.post[s], std::abs(pm.post_sway[s])) < 0.05, qPrintable(QString::number(pm.post_sway[s])));
        m.depth = 0;
        m.post = 1500;
        m.q = 0;
        const PortalModelResult pn = portal_model(m);
        qInfo("model: against the chord %.4f, on the page %.4f, posts %.4f / %.4f mm; nominal %.4f, %.4f / %.4f mm",
              pm.level_chord, kPdFactor * pm.level_chord, pm.post_sway[0], pm.post_sway[1], pn.level_chord,
              pn.post_sway[0], pn.post_sway[1]);
        QVERIFY2(pd_rel(rp.nominalChord, pn.level_chord) < 0.01, qPrintable(QString::number(pn.level_chord)));
        for (int s = 0; s < 2; ++s)
            QVERIFY2(pd_rel(rp.nominalPost[s], std::abs(pn.post_sway[s])) < 0.01,
                     qPrintable(QString::number(pn.post_sway[s])));
    }

    // The new inputs refuse what they cannot take.
    void framecheck_refuses_bad_inputs()
    {
        const QJsonObject base = pd_framecheck_case(pd_cases().at("hung, the review's portal"));
        QJsonObject all;
        QJsonObject c = base;
        c.insert("post_length", 1000);
        all.insert("post shorter than the level", c);
        c = base;
        c.insert("post_series", "90");
        all.insert("no such series", c);
        c = base;
        c.insert("level1_height", 0);
        all.insert("level 1 at 0", c);
        c = base;
        QJsonObject level = c.value("levels").toArray()[0].toObject();
        level.insert("G", -1);
        c.insert("levels", QJsonArray{level});
        all.insert("negative weight", c);
        const QJsonObject out = test_files::run_case_tool("framecheck", dir_.path(), QJsonDocument(all).toJson());
        for (auto it = all.begin(); it != all.end(); ++it)
            QVERIFY2(!out.value(it.key()).toObject().value("error").toString().isEmpty(), qPrintable(it.key()));
    }

private:
    QTemporaryDir dir_;
};

PONTIX_TEST_MAIN(TestFramePortalDeflection)
#include "tst_frame_portal_deflection.moc"
