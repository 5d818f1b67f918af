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
// as without that force.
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
