// tools/constructioncheck on one refused construction of every kind: a
// sample or reference construction with the lines changed that take away
// its support or fixing (or move a pipe beyond its bracket's arm). The
// check marks each refused; the results page, the bearing reactions and
// the anchor overview show no figure, and the warnings page (for the
// ceiling rail on anchors, its message) says why.
#include "testmain.h"
#include "screenshot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <set>

namespace {

// The lines of a construction file and its element records (52 lines
// each, after the three counted note blocks from line 28 on).
struct ConstructionLines {
    QList<QByteArray> lines;
    int firstRecord = 0;
    int records = 0;
};

ConstructionLines read_construction(const QString& path)
{
    ConstructionLines c;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return c;
    c.lines = in.readAll().split('\n');
    int i = 27;
    for (int block = 0; block < 3; ++block)
        i += 1 + c.lines.value(i).trimmed().toInt();
    c.firstRecord = i;
    while (i + 52 <= c.lines.size() && !c.lines[i].startsWith("STWA")) {
        ++c.records;
        i += 52;
    }
    return c;
}

// `source` with the records `removed` taken out and the fields `set`
// (record, field, text) changed, and the kind tag `tag` when given.
QString refused_fixture(const QTemporaryDir& dir, const QString& source, const QString& name, const std::set<int>& removed,
                        const QList<std::tuple<int, int, QByteArray>>& set, const QByteArray& tag = {})
{
    ConstructionLines c = read_construction(source);
    if (c.records == 0)
        return {};
    for (const auto& [record, field, text] : set)
        c.lines[c.firstRecord + 52 * record + field] = text + '\r';
    if (!tag.isEmpty())
        c.lines[0].replace(3, 4, tag);   // after the byte-order mark
    QList<QByteArray> out = c.lines.mid(0, c.firstRecord);
    for (int r = 0; r < c.records; ++r)
        if (!removed.count(r))
            out += c.lines.mid(c.firstRecord + 52 * r, 52);
    out += c.lines.mid(c.firstRecord + 52 * c.records);
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(out.join('\n'));
    return file.fileName();
}

QJsonObject checked(const QString& file, int& exit, QString& err)
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/constructioncheck"),
            {QStringLiteral("--install"), pontix_test::install_dir(), file});
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        err = QStringLiteral("the tool did not end within 600 s");
        return {};
    }
    exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    err = QString::fromUtf8(p.readAllStandardError());
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(file).toObject();
}

QString compact(const QJsonValue& v)
{
    return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

// Every figure a page of the check shows: the results page's (its
// permissible stress is the material's, not the run's), or each portal
// member's read-outs.
QStringList figures_shown(const QJsonObject& out)
{
    QStringList shown;
    const QJsonObject results = out.value(QLatin1String("results")).toObject();
    for (auto it = results.begin(); it != results.end(); ++it)
        if (it.key() != QLatin1String("allowedStress") && it.key() != QLatin1String("deflectionSection")
            && !it.value().toString().trimmed().isEmpty())
            shown << it.key() + QStringLiteral(" \"") + it.value().toString() + QLatin1Char('"');
    for (const QJsonValue& member : out.value(QLatin1String("portal")).toArray()) {
        const QJsonObject m = member.toObject();
        for (auto it = m.begin(); it != m.end(); ++it)
            if (it.key() != QLatin1String("member") && !it.value().toString().trimmed().isEmpty())
                shown << m.value(QLatin1String("member")).toString() + QLatin1Char(' ') + it.key() + QStringLiteral(" \"")
                             + it.value().toString() + QLatin1Char('"');
    }
    return shown;
}

// Field changes of a fixture: record, field, text.
using FieldChanges = QList<std::tuple<int, int, QByteArray>>;

}  // namespace

class TestRefusedKinds : public QObject {
    Q_OBJECT
private slots:
    void refused_runs_show_no_figures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<FieldChanges>("set");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QStringList>("why");   // the warnings page, else the message

        const QString samples = pontix_test::install_dir() + QStringLiteral("/Samples/");
        const QString reference = pontix_test::source_dir() + QStringLiteral("/tests/data/same_answer/");
        const QString unstable = QStringLiteral("Konstruktion überprüfen -> nicht stabil!");
        const QString noFixing = QStringLiteral("Es fehlt ein Lager oder eine Befestigung.");
        const QString portalIncomplete = QStringLiteral("Dem Portal fehlt ein Pfosten oder der Riegel der Ebene 1.");
        using Set = FieldChanges;
        // Records: KH01 wall brackets 2 and 9; KH03 second pipe 3 (fields 1
        // and 3 its X and X1); KV11 and KV12 fixing 3; KH06 wall brackets 2
        // and 6; the rail on anchors' anchors 2 and 4; the portal's second
        // post 8.
        QTest::newRow("wall to wall") << samples + "KH_01_Traverse_im_Gang.st2" << "wall_to_wall.st2" << QList<int>{2, 9}
                                      << Set{} << QByteArray() << QStringList{unstable, noFixing};
        QTest::newRow("wall bracket") << samples + "KH_03_Wandbefestigung_mit_AK.st2" << "wall_bracket.st2" << QList<int>{}
                                      << Set{{3, 1, "700"}, {3, 3, "700"}} << QByteArray()
                                      << QStringList{QStringLiteral("x = 700 mm, y = 2000 mm: 76,1 x 2,9 wirkt auf kein Bauteil"), unstable,
                                                     QStringLiteral("76,1 x 2,9 bei x = 700 mm liegt außerhalb des Auslegers (0 bis 450 mm).")};
        QTest::newRow("floor column") << samples + "KV_12_Bodenstuetze_mit_Auslegern.st2" << "floor_column.st2" << QList<int>{3}
                                      << Set{} << QByteArray() << QStringList{unstable, noFixing};
        QTest::newRow("ceiling column") << samples + "KV_11_Kragarm_unter_Decke.st2" << "ceiling_column.st2" << QList<int>{3}
                                        << Set{} << QByteArray() << QStringList{unstable, noFixing};
        QTest::newRow("ceiling rail on anchors") << reference + "ceiling_overhang.stk" << "ceiling_rail.stk" << QList<int>{}
                                                 << Set{{2, 1, "1100"}, {2, 3, "1100"}, {4, 1, "1100"}, {4, 3, "1100"}}
                                                 << QByteArray() << QStringList{QStringLiteral("Anker: x = 1100 mm (2x)")};
        QTest::newRow("portal standing") << reference + "portal_three_levels.stk" << "portal_standing.stk" << QList<int>{8}
                                         << Set{} << QByteArray() << QStringList{unstable, portalIncomplete};
        QTest::newRow("portal hung") << reference + "portal_three_levels.stk" << "portal_hung.stk" << QList<int>{8} << Set{}
                                     << QByteArray(";07;") << QStringList{unstable, portalIncomplete};
        QTest::newRow("ducts") << samples + "KH_06_Lueftungskanal_oben_unten.st2" << "ducts.st2" << QList<int>{2, 6} << Set{}
                               << QByteArray() << QStringList{unstable, noFixing};
    }
    /// A column without its fixing: "nicht stabil", then an empty warnings
    /// page; a portal without its post: refused without a word. A refused
    /// column's anchor overview listed the forces of the stopped run.
    void refused_runs_show_no_figures()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QList<int>, removed);
        QFETCH(FieldChanges, set);
        QFETCH(QByteArray, tag);
        QFETCH(QStringList, why);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = refused_fixture(dir, source, name, std::set<int>(removed.begin(), removed.end()), set, tag);
        QVERIFY2(!file.isEmpty(), qPrintable(source));
        int exit = -1;
        QString err;
        const QJsonObject out = checked(file, exit, err);
        QVERIFY2(exit == 1, qPrintable(QStringLiteral("exit %1: %2 %3").arg(exit).arg(err, compact(out))));
        QStringList warnings;
        for (const QJsonValue& w : out.value(QLatin1String("warnings")).toArray())
            warnings << w.toString();
        // The ceiling rail says why in its message alone; the others keep
        // the reason on the warnings page (beside what the load model names).
        if (warnings.isEmpty()) {
            QCOMPARE(compact(out.value(QLatin1String("messages"))), compact(QJsonArray::fromStringList(why)));
        } else {
            for (const QString& line : why)
                QVERIFY2(warnings.contains(line), qPrintable(QStringLiteral("\"%1\" is not on the warnings page: %2")
                                                                 .arg(line, warnings.join(QStringLiteral(" | ")))));
        }
        const QStringList figures = figures_shown(out);
        QVERIFY2(figures.isEmpty(), qPrintable(figures.join(QStringLiteral(", "))));
        QVERIFY2(out.value(QLatin1String("bearings")).toArray().isEmpty(), qPrintable(compact(out.value(QLatin1String("bearings")))));
        QVERIFY2(out.value(QLatin1String("anchors")).toArray().isEmpty(), qPrintable(compact(out.value(QLatin1String("anchors")))));
    }
};

PONTIX_TEST_MAIN(TestRefusedKinds)
#include "tst_refused_kinds.moc"
