// tools/constructioncheck on one refused construction of every kind: a
// sample or reference construction with the lines changed that take away
// its support or fixing (or leave a bracket beyond another's arm). The
// check marks each refused; the results page, the bearing reactions and
// the anchor overview show no figure, and the warnings page (for the
// ceiling rail on anchors, its message) says why.
#include "ConstructionCheckRun.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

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
        // Records: KH01 wall brackets 2 and 9; KH03 its bracket 1; KF24 the
        // rail 1 between its two angle brackets; KV11 and KV12 fixing 3;
        // KH06 wall brackets 2 and 6; the rail on anchors' anchors 2 and 4;
        // the portal's second post 8.
        QTest::newRow("wall to wall") << samples + "KH_01_Traverse_im_Gang.st2" << "wall_to_wall.st2" << QList<int>{2, 9}
                                      << Set{} << QByteArray() << QStringList{unstable, noFixing};
        QTest::newRow("wall bracket") << samples + "KH_03_Wandbefestigung_mit_AK.st2" << "wall_bracket.st2" << QList<int>{1}
                                      << Set{} << QByteArray() << QStringList{unstable, noFixing};
        // The two angle brackets without their rail lack the member between
        // them. The run said "nicht stabil" and then filled every page from
        // the left bracket run on to the pipe at 500 mm; then it named the
        // right wall's bracket as lying off the left one's arm, while the
        // editor's status line asked for the rail.
        QTest::newRow("angle bracket") << samples + "KF_24_F120_Traverse_auf_WK.st2" << "angle_bracket.st2" << QList<int>{1}
                                       << Set{} << QByteArray()
                                       << QStringList{unstable, QStringLiteral("Keine Montageschiene vorhanden"),
                                                      QStringLiteral("x = 500 mm, y = 2000 mm: 42,4 x 2,6 wirkt auf kein Bauteil")};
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
        // Portals an older build or another hand saved with a member the
        // portal windows would refuse: every member row came back empty
        // without a word (a level at the floor), or the portal was
        // calculated (an unknown profile, orientation 7). Records: the
        // floor 0, post V1 1, levels E3, E2, E1 2 to 4.
        const auto refusedMember = [](const char* member, const char* profile, const char* y, const char* why) {
            return QStringLiteral("Portalbauteil %1 „%2“ bei y = %3 mm: %4. So setzt es kein Fenster; das Portal wird "
                                  "nicht berechnet.")
                .arg(QLatin1String(member), QLatin1String(profile), QLatin1String(y), QString::fromUtf8(why));
        };
        QTest::newRow("portal level at the floor")
            << reference + "portal_three_levels.stk" << "portal_level_floor.stk" << QList<int>{}
            << Set{{4, 2, "0"}, {4, 4, "0"}} << QByteArray()
            << QStringList{unstable, refusedMember("E1", "TP T 100", "0", "die Ebene liegt auf der Befestigungsfläche")};
        QTest::newRow("portal unknown profile")
            << reference + "portal_three_levels.stk" << "portal_unknown_profile.stk" << QList<int>{}
            << Set{{2, 0, "TP T 999"}} << QByteArray()
            << QStringList{unstable, refusedMember("E3", "TP T 999", "500", "kein Profil der Rahmenportale")};
        QTest::newRow("portal orientation 7")
            << reference + "portal_three_levels.stk" << "portal_orientation.stk" << QList<int>{}
            << Set{{1, 5, "7"}} << QByteArray()
            << QStringList{unstable, refusedMember("V1", "TP T 100", "0",
                                                   "die Ausrichtung 7 gibt es nicht (0 auf dem Boden, 1 unter der Decke)")};
        QTest::newRow("ducts") << samples + "KH_06_Lueftungskanal_oben_unten.st2" << "ducts.st2" << QList<int>{2, 6} << Set{}
                               << QByteArray() << QStringList{unstable, noFixing};
        // KV12's right bracket with 1,3 kN in place of 0,3 kN: overloaded,
        // the run stops.
        QTest::newRow("overloaded bracket") << samples + "KV_12_Bodenstuetze_mit_Auslegern.st2" << "overloaded.st2" << QList<int>{}
                                            << Set{{6, 7, "1,3"}, {6, 33, "1,3"}} << QByteArray() << QStringList{QStringLiteral("AK 41-450 überlastet")};
    }
    /// A column without its fixing: "nicht stabil", then an empty warnings
    /// page; a portal without its post: refused without a word. A refused
    /// column's anchor overview listed the forces of the stopped run. Two
    /// angle brackets without their rail: "nicht stabil", exit 0 and every
    /// page filled. Every refused run left "im Abschnitt [ - ]" as the
    /// deflection's place, an overloaded bracket two empty warnings.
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
        const QString file = changed_fixture(dir, source, name, std::set<int>(removed.begin(), removed.end()), set, tag);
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
            // No element is named as lying off an arm that is not its own.
            for (const QString& line : warnings)
                QVERIFY2(!line.contains(QStringLiteral("außerhalb des Auslegers")) || why.contains(line),
                         qPrintable(QStringLiteral("the warnings page names a wrong cause: %1").arg(line)));
        }
        // A refused run leaves no template on the page: no rating's place
        // without a rating ("im Abschnitt [ - ]"), no empty warning.
        const QString section = out.value(QLatin1String("results")).toObject().value(QLatin1String("deflectionSection")).toString();
        QVERIFY2(!section.contains(QLatin1Char('[')), qPrintable(QStringLiteral("the deflection's place reads \"%1\"").arg(section)));
        QVERIFY2(!warnings.contains(QString()), qPrintable(QStringLiteral("an empty warning: %1").arg(compact(out.value(QLatin1String("warnings"))))));
        const QStringList figures = figures_shown(out);
        QVERIFY2(figures.isEmpty(), qPrintable(figures.join(QStringLiteral(", "))));
        QVERIFY2(out.value(QLatin1String("bearings")).toArray().isEmpty(), qPrintable(compact(out.value(QLatin1String("bearings")))));
        QVERIFY2(out.value(QLatin1String("anchors")).toArray().isEmpty(), qPrintable(compact(out.value(QLatin1String("anchors")))));
    }
};

PONTIX_TEST_MAIN(TestRefusedKinds)
#include "tst_refused_kinds.moc"
