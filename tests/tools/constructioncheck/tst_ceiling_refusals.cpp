// tools/constructioncheck on ceiling rails on anchors that the calculation
// must refuse or name a load of: each fixture is the rail of 2 400 mm on
// three anchors with two forces (tests/data/same_answer/ceiling_overhang.stk)
// with the lines changed that make the case. A refused file is marked
// refused with the message the user read, exit 1, and its results page and
// warnings are empty; a load the rail does not carry is named.
#include "ConstructionCheckRun.h"
#include "testmain.h"
#include "screenshot.h"
#include "shown_number.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace {

using CeilingToolRun = ConstructionCheckRun;

CeilingToolRun ceiling_tool_run(const QString& file)
{
    return run_construction_check(file);
}

// The lines of the ceiling file, numbered from 1, with some replaced.
// Lines of the file: the rail's length XL1 is line 39; the anchors' X and
// X1 lines 136/138, 240/242, 292/294; the second force's X, X1 and kN
// lines 344, 346 and 350.
QString ceiling_fixture(const QTemporaryDir& dir, const QString& name, const std::map<int, QString>& changes)
{
    QFile in(pontix_test::source_dir() + QStringLiteral("/tests/data/same_answer/ceiling_overhang.stk"));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = in.readAll().split('\n');
    for (const auto& [line, text] : changes)
        lines[line - 1] = text.toUtf8() + '\r';
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(lines.join('\n'));
    return path;
}

QString json_text(const QJsonValue& v)
{
    return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
}

}  // namespace

class TestCeilingRefusals : public QObject {
    Q_OBJECT
private slots:
    /// Two anchors at x 1 100: the message, then a results page of zeros
    /// ("50,00", ">>"), the warning "Achtung! Durchbiegung >>" and exit 0.
    /// A rail of length 0 or -3 000: the anchor's 45 mm message. Each is
    /// refused now, with the words the user read and nothing on the page.
    void refused_ceilings_are_marked_refused_with_an_empty_page_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("changes");   // line=text,line=text
        QTest::addColumn<QString>("message");
        QTest::newRow("two anchors at 1 100") << "two_anchors.stk" << "136=1100,138=1100,240=1100,242=1100"
                                              << "Anker: x = 1100 mm (2x)";
        QTest::newRow("rail of length 0") << "rail_0.stk" << "39=0"
                                          << "Länge der Montageschiene oder Profil: der Wert 0 liegt außerhalb von 1 bis 99.999 mm";
        QTest::newRow("rail of length -3 000") << "rail_minus.stk" << "39=-3"
                                               << "Länge der Montageschiene oder Profil: der Wert -3.000 liegt außerhalb von 1 bis 99.999 mm";
    }
    void refused_ceilings_are_marked_refused_with_an_empty_page()
    {
        QFETCH(QString, name);
        QFETCH(QString, changes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::map<int, QString> lines;
        for (const QString& c : changes.split(QLatin1Char(',')))
            lines[c.section(QLatin1Char('='), 0, 0).toInt()] = c.section(QLatin1Char('='), 1);
        const QString file = ceiling_fixture(dir, name, lines);
        QVERIFY(!file.isEmpty());
        const CeilingToolRun r = ceiling_tool_run(file);
        QVERIFY2(r.exit == 1, qPrintable(QStringLiteral("exit %1: %2 %3").arg(r.exit).arg(r.err, QString::fromUtf8(QJsonDocument(r.out).toJson()))));
        QCOMPARE(r.out.value(QLatin1String("refused")).toString(), message);
        QCOMPARE(json_text(r.out.value(QLatin1String("messages"))), json_text(QJsonArray{message}));
        QVERIFY2(r.out.value(QLatin1String("warnings")).toArray().isEmpty(), qPrintable(json_text(r.out.value(QLatin1String("warnings")))));
        const QJsonObject page = r.out.value(QLatin1String("results")).toObject();
        for (const char* key : {"stress", "momentMax", "momentMin", "deflectionMax", "deflectionMin", "deflectionRating"})
            QVERIFY2(page.value(QLatin1String(key)).toString().isEmpty(),
                     qPrintable(QStringLiteral("%1 reads \"%2\"").arg(QLatin1String(key), page.value(QLatin1String(key)).toString())));
        QVERIFY2(r.out.value(QLatin1String("bearings")).toArray().isEmpty(), qPrintable(json_text(r.out.value(QLatin1String("bearings")))));
        QVERIFY2(r.out.value(QLatin1String("anchors")).toArray().isEmpty(), qPrintable(json_text(r.out.value(QLatin1String("anchors")))));
    }

    /// The rail shortened to 2 100 mm under its force at 2 350, and a force
    /// of 0,4 kN 1 m past its end: the anchors carried the construction
    /// without them and nothing said so.
    void loads_past_the_rail_end_are_named()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = ceiling_fixture(dir, QStringLiteral("past_end.stk"),
                                             {{39, QStringLiteral("2,1")}, {292, QStringLiteral("2000")}, {294, QStringLiteral("2000")},
                                              {344, QStringLiteral("3100")}, {346, QStringLiteral("3100")}, {350, QStringLiteral("0,4")}});
        QVERIFY(!file.isEmpty());
        const CeilingToolRun r = ceiling_tool_run(file);
        QVERIFY2(r.exit == 0, qPrintable(QStringLiteral("exit %1: %2").arg(r.exit).arg(r.err)));
        QCOMPARE(json_text(r.out.value(QLatin1String("warnings"))),
                 json_text(QJsonArray{QStringLiteral("x = 3100 mm, y = 2459 mm: Kraft wirkt auf kein Bauteil")}));
        // The anchors carry the force on the rail and the rail's weight.
        double carried = 0;
        for (const QJsonValue& b : r.out.value(QLatin1String("bearings")).toArray())
            carried += pontix_test::shown_number(b.toObject().value(QLatin1String("main")).toString());
        const double weight = 2.3236 * 9.81 * 2.1 / 1000;   // 41/41/2,0: kg/m
        QVERIFY2(std::abs(carried - (1.5 + weight)) < 0.003, qPrintable(QString::number(carried, 'f', 4)));
    }
};

PONTIX_TEST_MAIN(TestCeilingRefusals)
#include "tst_ceiling_refusals.moc"
