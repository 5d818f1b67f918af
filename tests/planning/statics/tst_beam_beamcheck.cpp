// tools/beamcheck run on a JSON file made from the finite-element table of
// the beam tests: its reactions, support moments and largest deflections
// per stretch against the finite-element model, and its answers to cases it
// cannot model.
#include "test_files.h"
#include "testmain.h"
#include "BeamCases.h"

#include <QTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

// The tool runs as a separate program, so these tests see nothing but its printed JSON, its exit
// code and its error text.
class TestBeamCheck : public QObject {
    Q_OBJECT
private slots:
    void finiteElementTable();
    void casesItCannotModel();
    void badFile();

private:
    // Both pointers may be left out when a test has no use for the exit code or the error text.
    QJsonObject run(const QByteArray& json, int* exitCode = nullptr, QByteArray* errText = nullptr);
    // Working folder for the runs of all three tests, deleted along with the test object.
    // finiteElementTable runs first and checks that it could be created.
    QTemporaryDir dir_;
};

QJsonObject TestBeamCheck::run(const QByteArray& json, int* exitCode, QByteArray* errText)
{
    return test_files::run_case_tool("beamcheck", dir_.path(), json, exitCode, errText);
}

// The member of a case, moved to start at x = 0, in N and mm.
static QJsonObject json_of(const Case& c)
{
    QJsonObject o;
    // Subtracted from each position. A case from -300 to 1300 with supports at 0 and 1000 becomes
    // L = 1600 with supports at 300 and 1300.
    const double x0 = c.start;
    o.insert("L", c.end - x0);
    o.insert("E", 210000.0);
    o.insert("I", c.bendingStiffness * 1e6 / 210000.0);
    QJsonArray sup, cl, pts, udl;
    for (const auto& s : c.supports) {
        sup.append(s.x - x0);
        // A clamp is named by its position and has to match a support. Both lists use the same
        // expression, so the numbers are identical.
        if (s.clamped)
            cl.append(s.x - x0);
    }
    // kN to N. The moment of a point load is dropped here, so a case with one must be left out by
    // the caller.
    for (const auto& p : c.points)
        pts.append(QJsonArray{p.x - x0, p.P * 1000});
    // q needs no factor, because 1 kN/m equals 1 N/mm.
    for (const auto& u : c.udls)
        udl.append(QJsonArray{u.a - x0, u.b - x0, u.q});
    // Self weight as a uniform load over the whole member: 0.4 kN on 1000 mm give 0.4 N/mm.
    if (c.G != 0)
        udl.append(QJsonArray{0.0, c.end - x0, c.G * 1000 / (c.end - c.start)});
    o.insert("supports", sup);
    if (!cl.isEmpty())
        o.insert("clamped", cl);
    o.insert("points", pts);
    o.insert("udl", udl);
    return o;
}

void TestBeamCheck::finiteElementTable()
{
    QVERIFY(dir_.isValid());
    QJsonObject all;
    // Pointers into the static table of cases(), in table order. The printed object is sorted by
    // name, so the results are looked up by key.
    std::vector<const Case*> used;
    for (const Case& c : cases()) {
        bool moments = false;
        for (const auto& p : c.points)
            moments = moments || p.M != 0;
        if (moments)   // the file format knows no point moments
            continue;
        all.insert(c.name, json_of(c));
        used.push_back(&c);
    }
    // Keeps the test from passing on an almost empty selection should the table or the filter
    // change.
    QVERIFY(used.size() >= 15);
    const QJsonObject out = run(QJsonDocument(all).toJson());
    // One answer per case, which also shows that no two names collided.
    QCOMPARE(out.size(), qsizetype(used.size()));
    int hingedEnds = 0;

    for (const Case* c : used) {
        const QJsonObject r = out.value(c->name).toObject();
        QVERIFY2(!r.contains("error"), qPrintable(QString(c->name) + ": " + r.value("error").toString()));
        const FeBeam fe(fe_of(*c));
        const QJsonArray reactions = r.value("reactions_N").toArray();
        const QJsonArray moments = r.value("support_moments_Nmm").toArray();
        const QJsonArray defl = r.value("max_deflection_mm").toArray();
        const std::size_t e = c->supports.size();
        QCOMPARE(reactions.size(), qsizetype(e));
        // Largest moment of the member, the scale for the moment tolerance. A support moment near
        // zero is thus judged against the size of the span moments and not against itself.
        double mmax = 0;
        for (double x = c->start; x <= c->end; x += (c->end - c->start) / 500)
            mmax = std::max(mmax, std::abs(fe.moment(x)));
        // The file gives the self weight as a distributed load, which the
        // propped and end spans take in strips.
        const double tolForce = c->G != 0 ? std::max(c->tolForce, 2e-4 * c->G) : c->tolForce;
        for (std::size_t k = 0; k < e; ++k) {
            const auto& s = c->supports[k];
            // Exact comparison of positions is enough: support and member end come from the same
            // literals in the table.
            if (!s.clamped && (s.x == c->start || s.x == c->end)) {
                // A hinge at a member end: no moment, not a residue of one.
                QCOMPARE(moments[qsizetype(k)].toDouble(), 0.0);
                ++hingedEnds;
            }
            // The model answers in kN and the tool in N, hence the factor 1000. The small constant
            // leaves room for rounding.
            QVERIFY2(std::abs(reactions[qsizetype(k)].toDouble() - 1000 * fe.reaction(k)) <= 1000 * tolForce + 1e-6,
                     qPrintable(QString("%1 reaction %2: %3 vs %4").arg(c->name).arg(k).arg(reactions[qsizetype(k)].toDouble()).arg(1000 * fe.reaction(k))));
            // The moment may jump at a support, so the side has to be chosen: right of each
            // support, but left of the last. A single support is read from the right when the
            // member extends there: with ends -500 and 800 around 0 right, with ends 0 and 1000
            // and the support at 1000 left.
            const bool right = e == 1 ? c->end > c->supports[0].x : k + 1 < e;
            const double m = 1000 * fe.moment(c->supports[k].x, right ? 1 : -1);
            const double tolRel = c->G != 0 ? std::max(c->tolRel, 1e-3) : c->tolRel;
            QVERIFY2(std::abs(moments[qsizetype(k)].toDouble() - m) <= 1000 * (tolRel * mmax + 1e-7),
                     qPrintable(QString("%1 moment %2: %3 vs %4").arg(c->name).arg(k).arg(moments[qsizetype(k)].toDouble()).arg(m)));
        }
        // Borders of the stretches, without stretches of zero length. Ends -300 and 1300 with
        // supports 0 and 1000 give four marks and three deflections; a span without overhangs
        // gives one. The supports must be sorted by position for this.
        std::vector<double> marks{c->start};
        for (const auto& s : c->supports)
            if (s.x != marks.back())
                marks.push_back(s.x);
        if (c->end != marks.back())
            marks.push_back(c->end);
        QCOMPARE(defl.size(), qsizetype(marks.size() - 1));
        // Found over the whole member before anything is compared, so that a stretch that hardly
        // bends is measured against the largest deflection and not its own tiny one.
        double ymax = 0;
        for (std::size_t k = 0; k + 1 < marks.size(); ++k)
            ymax = std::max(ymax, std::abs(fe.max_deflection(marks[k], marks[k + 1])));
        for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
            const double y = fe.max_deflection(marks[k], marks[k + 1]);
            // The list samples a fiftieth of a segment apart.
            QVERIFY2(std::abs(defl[qsizetype(k)].toDouble() - y) <= std::max(2e-3, 10 * c->tolRel) * ymax + 1e-6,
                     qPrintable(QString("%1 stretch %2: %3 vs %4").arg(c->name).arg(k).arg(defl[qsizetype(k)].toDouble()).arg(y)));
        }
    }
    // Proves that the exact zero check above was reached at least once.
    QVERIFY(hingedEnds > 0);
}

void TestBeamCheck::casesItCannotModel()
{
    // Eleven entries are refused, each for its own reason, and "good" is the one to be solved. It
    // lists its supports from right to left for the check of the order at the end.
    const QByteArray json = R"({
      "inner clamp": {"L": 2000, "E": 210000, "I": 1e5, "supports": [0, 1000, 2000], "clamped": [1000]},
      "hinged single support": {"L": 1000, "E": 210000, "I": 1e5, "supports": [0]},
      "clamp not a support": {"L": 1000, "E": 210000, "I": 1e5, "supports": [0, 1000], "clamped": [500]},
      "two supports at one place": {"L": 1000, "E": 210000, "I": 1e5, "supports": [0, 0]},
      "no stiffness": {"L": 1000, "E": 0, "I": 1e5, "supports": [0, 1000]},
      "length missing": {"E": 210000, "I": 1e5, "supports": [0, 1000]},
      "text for a number": {"L": 1000, "E": 210000, "I": 1e5, "supports": ["0", 1000]},
      "load outside": {"L": 1000, "E": 210000, "I": 1e5, "supports": [0, 1000], "points": [[1200, 5]]},
      "backward load": {"L": 1000, "E": 210000, "I": 1e5, "supports": [0, 1000], "udl": [[600, 200, 1]]},
      "clamped end with overhang, three supports":
        {"L": 2500, "E": 210000, "I": 1e5, "supports": [100, 1000, 2000], "clamped": [100]},
      "not an object": 5,
      "good": {"L": 1000, "E": 210000, "I": 1e5, "supports": [1000, 0], "points": [[250, 1000]]}
    })";
    // Starts at a value the check below does not expect, so the 1 has to come from the run.
    int code = -1;
    const QJsonObject out = run(json, &code);
    // Every case is printed; the refused ones make the run fail.
    QCOMPARE(code, 1);
    // Eleven refusals and one result: a bad case must not keep the others from being answered.
    QCOMPARE(out.size(), qsizetype(12));
    for (auto it = out.begin(); it != out.end(); ++it) {
        if (it.key() == "good")
            continue;
        // A refusal needs a reason and must not come with reactions that could be mistaken for a
        // result.
        QVERIFY2(!it.value().toObject().value("error").toString().isEmpty(), qPrintable(it.key()));
        QVERIFY(!it.value().toObject().contains("reactions_N"));
    }
    // Reactions follow the order in which the supports were given.
    const QJsonArray r = out.value("good").toObject().value("reactions_N").toArray();
    // 1000 N at 250 mm of a 1000 mm span: the support at 1000 is listed first and takes 250, the
    // one at 0 takes 750. Rounding removes the numerical residue.
    QCOMPARE(qRound(r[0].toDouble()), 250);
    QCOMPARE(qRound(r[1].toDouble()), 750);
}

void TestBeamCheck::badFile()
{
    // Starts as success, so the expected failure has to be reported by the run itself.
    int code = 0;
    QByteArray err;
    const QJsonObject out = run("{ not json", &code, &err);
    QCOMPARE(code, 1);
    // Text that is not JSON leaves no case to answer, so nothing is printed as a result and the
    // message on the error output has to name the tool.
    QVERIFY(out.isEmpty());
    QVERIFY(err.contains("beamcheck"));
}

PONTIX_TEST_MAIN(TestBeamCheck)
#include "tst_beam_beamcheck.moc"
