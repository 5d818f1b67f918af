// tools/constructioncheck on two samples with a load moved past the end of
// what carries it, as the user moves it in the element's change window and
// saves: the duct "Zuluft" of the rail between walls (KH_06, rail 0 to
// 2 000 mm) moved to x 1 800, 600 mm wide, half past the rail's end; the
// force "R1" on the cantilever bracket AK 41-450 of the floor column
// (KV_12: column face at x 1 000, 62 mm wide, arm 450 mm, its end near
// x 1 512) moved to x 1 700. Each is named on the warnings page, and no
// figure comes from a member longer than the construction's or a lever arm
// the bracket does not have. A portal (posts at x 500 and 1 500, three
// levels) with the force of level 1 moved right of post V2 (X 1 700, shown
// at x 2 200 in the element list and the drawing): named, and every figure
// as without that force. A pipe past a bracket's arm is the same case: on
// the wall bracket AK 41-450 (KH_03, second pipe moved to x 700) and on
// the angle bracket WK 300/200 left without its rail (G2BSP_Ovrik_04, its
// pipes at x 250 and 450 on a 300 mm arm).
#include "ConstructionCheckRun.h"
#include "shown_number.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The sample with the record labelled `label` changed: its X and X1 to x,
// and where given its lever W17 (the record's lines from its designation:
// X 1, X1 3, the label 22, W17 31).
QString moved_fixture(const QTemporaryDir& dir, const QString& sample, const QString& label, const QString& x,
                      const QString& lever = {})
{
    QFile in(pontix_test::source_dir() + QStringLiteral("/data/install/Samples/") + sample);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = in.readAll().split('\n');
    int at = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == label.toUtf8() + ";;")
            at = i - 22;
    if (at < 0)
        return {};
    lines[at + 1] = x.toUtf8() + '\r';
    lines[at + 3] = x.toUtf8() + '\r';
    if (!lever.isEmpty())
        lines[at + 31] = lever.toUtf8() + '\r';
    const QString path = dir.filePath(sample);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(lines.join('\n'));
    return path;
}

QString array_text(const QJsonValue& v)
{
    return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
}

// The x of "bei x=2400 mm" (or y), mm.
double shown_place(const QString& at)
{
    return pontix_test::shown_number(at.section(QLatin1Char('='), 1).section(QLatin1Char(' '), 0, 0));
}

}  // namespace


class TestLoadsPastTheEnd : public QObject {
    Q_OBJECT
private slots:
    /// The results page said "Durchbiegung -0,24 bei x=2400 mm" on a rail of
    /// 2 000 mm, the right wall holder got a moment and its anchors 1,00 kN
    /// tension.
    void duct_half_past_the_rail_stays_on_the_rail()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = moved_fixture(dir, QStringLiteral("KH_06_Lueftungskanal_oben_unten.st2"),
                                           QStringLiteral("Zuluft"), QStringLiteral("1800"));
        QVERIFY(!file.isEmpty());
        const ConstructionCheckRun r = run_construction_check(file);
        QVERIFY2(r.exit == 0, qPrintable(QStringLiteral("exit %1: %2").arg(r.exit).arg(r.err)));
        QCOMPARE(array_text(r.out.value(QLatin1String("warnings"))),
                 array_text(QJsonArray{QStringLiteral("x = 1800 mm, y = 2000 mm: Kanal \"Zuluft\" wirkt nur zum Teil auf das Bauteil")}));
        const QJsonObject page = r.out.value(QLatin1String("results")).toObject();
        for (const char* at : {"deflectionMaxAt", "deflectionMinAt", "momentMaxAt", "momentMinAt"}) {
            const double x = shown_place(page.value(QLatin1String(at)).toString());
            QVERIFY2(x >= 0 && x <= 2000, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(at), page.value(QLatin1String(at)).toString())));
        }
        // The holders take the rail's load, no more: what the sample's own
        // holders take as their small restraint (0,01 kNm), and anchors far
        // from the 1,00 kN of a cantilever past the wall.
        for (const QJsonValue& b : r.out.value(QLatin1String("bearings")).toArray()) {
            const double moment = pontix_test::shown_number(b.toObject().value(QLatin1String("moment")).toString());
            QVERIFY2(std::abs(moment) <= 0.015, qPrintable(array_text(r.out.value(QLatin1String("bearings")))));
        }
        for (const QJsonValue& a : r.out.value(QLatin1String("anchors")).toArray()) {
            const double tension = pontix_test::shown_number(a.toArray().at(5).toString());
            QVERIFY2(std::abs(tension) < 0.3, qPrintable(array_text(r.out.value(QLatin1String("anchors")))));
        }
    }

    /// "Mn = 0,19 kNm > 0,09 kNm überlastet": a lever of 635 mm on a bracket
    /// of 450 mm, and the calculation refused for it.
    void force_past_the_bracket_is_named_and_loads_nothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = moved_fixture(dir, QStringLiteral("KV_12_Bodenstuetze_mit_Auslegern.st2"),
                                           QStringLiteral("R1"), QStringLiteral("1700"), QStringLiteral("700"));
        QVERIFY(!file.isEmpty());
        const ConstructionCheckRun r = run_construction_check(file);
        QVERIFY2(r.exit == 0, qPrintable(QStringLiteral("exit %1: %2 %3").arg(r.exit).arg(r.err, r.out.value(QLatin1String("refused")).toString())));
        QCOMPARE(array_text(r.out.value(QLatin1String("warnings"))),
                 array_text(QJsonArray{QStringLiteral("x = 1700 mm, y = 1241 mm: Kraft \"R1\" wirkt auf kein Bauteil")}));
        // The bracket at 1 200 carries nothing now: its row in the anchor
        // overview shows no force and no moment.
        bool seen = false;
        for (const QJsonValue& a : r.out.value(QLatin1String("anchors")).toArray()) {
            const QJsonArray row = a.toArray();
            if (row.at(0).toString() == QLatin1String("AK 41-450") && row.at(2).toString() == QLatin1String("1200")) {
                seen = true;
                QCOMPARE(row.at(5).toString(), QStringLiteral("0,00"));
                QCOMPARE(row.at(6).toString(), QStringLiteral("0,00"));
            }
        }
        QVERIFY2(seen, qPrintable(array_text(r.out.value(QLatin1String("anchors")))));
    }

    /// "nicht stabil" for a pipe past the wall bracket's arm, the bracket
    /// itself standing: the run was refused, the pipe named and the bracket
    /// left uncalculated.
    void pipe_past_a_wall_bracket_is_named_and_loads_nothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString sample = pontix_test::source_dir() + QStringLiteral("/data/install/Samples/KH_03_Wandbefestigung_mit_AK.st2");
        // Record 3 is the pipe at x 380 (its X field 1, X1 field 3).
        const ConstructionCheckRun past = run_construction_check(
            changed_fixture(dir, sample, QStringLiteral("pipe_past.st2"), {}, {{3, 1, "700"}, {3, 3, "700"}}));
        const ConstructionCheckRun none = run_construction_check(changed_fixture(dir, sample, QStringLiteral("pipe_gone.st2"), {3}));
        QVERIFY2(past.exit == 0, qPrintable(QStringLiteral("exit %1: %2 %3").arg(past.exit).arg(past.err, past.out.value(QLatin1String("refused")).toString())));
        QVERIFY2(none.exit == 0, qPrintable(QStringLiteral("exit %1: %2").arg(none.exit).arg(none.err)));
        QCOMPARE(array_text(past.out.value(QLatin1String("warnings"))),
                 array_text(QJsonArray{QStringLiteral("x = 700 mm, y = 2000 mm: 76,1 x 2,9 wirkt auf kein Bauteil")}));
        for (const char* page : {"results", "anchors", "bearings"})
            QVERIFY2(past.out.value(QLatin1String(page)) == none.out.value(QLatin1String(page)),
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(QLatin1String(page), QJsonDocument(past.out).toJson(QJsonDocument::Compact),
                                                                        QJsonDocument(none.out).toJson(QJsonDocument::Compact))));
        QVERIFY(!past.out.value(QLatin1String("bearings")).toArray().isEmpty());
    }

    /// The rail deleted under the two pipes: "nicht stabil! 48,3 x 2,6 bei
    /// x = 450 mm liegt außerhalb des Auslegers (0 bis 330 mm)", and yet
    /// every page filled from an arm run on to 450 mm, exit 0.
    void pipe_past_an_angle_bracket_is_named_and_the_arm_carries_the_other()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString sample = pontix_test::source_dir() + QStringLiteral("/data/install/Samples/G2BSP_Ovrik_04_WK_mit_MS.stk");
        const ConstructionCheckRun r = run_construction_check(changed_fixture(dir, sample, QStringLiteral("no_rail.stk"), {1}));
        QVERIFY2(r.exit == 0, qPrintable(QStringLiteral("exit %1: %2 %3").arg(r.exit).arg(r.err, r.out.value(QLatin1String("refused")).toString())));
        QCOMPARE(array_text(r.out.value(QLatin1String("warnings"))),
                 array_text(QJsonArray{QStringLiteral("x = 450 mm, y = 2000 mm: 48,3 x 2,6 wirkt auf kein Bauteil")}));

        // By hand: the bracket standing at the wall (x 0) is a beam from 40 mm
        // before its first screw point (x0 75) to its arm's end at 300 mm, on
        // its screw points at 75 and 275 mm, its 3,4 kg spread over that
        // length, the pipe's 0,10759 kN (the sample's weight of the pipe) at
        // 250 mm. An arm run on to 335 mm gives 2,4 Nm at the pipe.
        const double x0 = 75, x2 = 275, start = x0 - 40, end = 300, xP = 250;
        const double W = 3.4 * 9.81 / 1000, P = 0.10759161718575, g = W / (end - start);
        const double R2 = (W * ((start + end) / 2 - x0) + P * (xP - x0)) / (x2 - x0), R1 = W + P - R2;
        const double M = R1 * (xP - x0) - g * (xP - start) * (xP - start) / 2;   // kN*mm = Nm, sagging
        const QJsonObject page = r.out.value(QLatin1String("results")).toObject();
        const double shownM = pontix_test::shown_number(page.value(QLatin1String("momentMax")).toString());
        QVERIFY2(std::abs(shownM - M) <= 0.05 + 1e-9, qPrintable(QStringLiteral("maxM shown %1, by hand %2").arg(shownM).arg(M)));
        QCOMPARE(page.value(QLatin1String("momentMaxAt")).toString(), QStringLiteral("bei x=250 mm"));
        for (const char* at : {"deflectionMaxAt", "deflectionMinAt", "momentMaxAt", "momentMinAt"}) {
            const double x = shown_place(page.value(QLatin1String(at)).toString());
            QVERIFY2(x >= 0 && x <= end, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(at), page.value(QLatin1String(at)).toString())));
        }
        const QJsonArray bearings = r.out.value(QLatin1String("bearings")).toArray();
        QCOMPARE(bearings.size(), 2);
        const double hand[] = {R1, R2};
        for (int i = 0; i < 2; ++i) {
            const QJsonObject b = bearings.at(i).toObject();
            QCOMPARE(b.value(QLatin1String("x")).toString(), QString::number(i == 0 ? x0 : x2));
            const double shown = pontix_test::shown_number(b.value(QLatin1String("main")).toString());
            QVERIFY2(std::abs(shown - hand[i]) <= 0.005 + 1e-9, qPrintable(array_text(bearings)));
        }
    }

    /// A force beside a portal's posts was left out of the figures without
    /// a word.
    void force_beside_the_portal_is_named_and_loads_nothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString reference = pontix_test::source_dir() + QStringLiteral("/tests/data/same_answer/portal_three_levels.stk");
        QFile in(reference);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = in.readAll().split('\n');
        // The records of 52 lines follow the three counted note blocks from
        // line 28 on; the force of level 1 is the one at y 1 500 (X at +1,
        // Y +2, X1 +3).
        int first = 27;
        for (int block = 0; block < 3; ++block)
            first += 1 + lines.value(first).trimmed().toInt();
        int force = -1;
        for (int at = first; at + 52 <= lines.size(); at += 52)
            if (lines[at + 13].trimmed() == "KF" && lines[at + 2].trimmed() == "1500")
                force = at;
        QVERIFY(force > 0);
        QList<QByteArray> moved = lines;
        moved[force + 1] = "1700\r";
        moved[force + 3] = "1700\r";
        QList<QByteArray> without = lines.mid(0, force) + lines.mid(force + 52);
        auto write = [&dir](const char* name, const QList<QByteArray>& content) {
            QFile out(dir.filePath(QLatin1String(name)));
            return out.open(QIODevice::WriteOnly) && out.write(content.join('\n')) > 0 ? out.fileName() : QString();
        };
        const ConstructionCheckRun past = run_construction_check(write("portal_force_past.stk", moved));
        const ConstructionCheckRun none = run_construction_check(write("portal_force_gone.stk", without));
        QVERIFY2(past.exit == 0, qPrintable(QStringLiteral("exit %1: %2").arg(past.exit).arg(past.err)));
        QVERIFY2(none.exit == 0, qPrintable(QStringLiteral("exit %1: %2").arg(none.exit).arg(none.err)));
        QCOMPARE(array_text(past.out.value(QLatin1String("warnings"))),
                 array_text(QJsonArray{QStringLiteral("x = 2200 mm, y = 1500 mm: Kraft wirkt auf kein Bauteil")}));
        for (const char* page : {"portal", "anchors", "bearings"})
            QVERIFY2(past.out.value(QLatin1String(page)) == none.out.value(QLatin1String(page)),
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(QLatin1String(page), array_text(past.out.value(QLatin1String(page))),
                                                                        array_text(none.out.value(QLatin1String(page))))));
        QVERIFY(!past.out.value(QLatin1String("portal")).toArray().isEmpty());
    }
};

PONTIX_TEST_MAIN(TestLoadsPastTheEnd)
#include "tst_loads_past_the_end.moc"
