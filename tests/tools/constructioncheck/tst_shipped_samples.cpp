// tools/constructioncheck run on every shipped sample: each opens and
// calculates without a message, the results page carries its load (no
// read-out left empty or at zero where the sample has a span), the bearing
// grid has its supports, and warnings stand exactly where the samples are
// meant to show one (the pipe rack KH_02 and the fire samples). A file the
// reader refuses is named with the reader's reason and a non-zero exit,
// and the other files of the same call are still checked; a calculation
// that an error ended is refused too.
#include "testmain.h"
#include "screenshot.h"
#include "shown_number.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

namespace {

struct ToolRun {
    int exit = -1;
    QJsonObject out;
    QString err;
};

// The tool's run, on one core (`core` >= 0) or wherever the system puts it.
ToolRun run_tool(const QStringList& files, int core = -1)
{
    QProcess p;
    if (core >= 0)
        p.setChildProcessModifier([core] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(core, &one);
            sched_setaffinity(0, sizeof one, &one);
        });
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/constructioncheck"),
            QStringList{QStringLiteral("--install"), pontix_test::install_dir()} + files);
    ToolRun r;
    // Far beyond what the tool needs on a busy machine (it waits for each
    // step itself, a minute at most), and below the test's own limit.
    if (!p.waitForFinished(1200000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("the tool did not end within 1200 s");
        return r;
    }
    r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Three busy loops on one core, as long as it lives: a machine that other
// work keeps busy, for a program put on that core.
class BusyCore {
public:
    BusyCore()
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        sched_getaffinity(0, sizeof allowed, &allowed);
        for (int c = CPU_SETSIZE - 1; c >= 0 && core_ < 0; --c)
            if (CPU_ISSET(c, &allowed))
                core_ = c;
        for (int i = 0; i < 3; ++i)
            loops_.emplace_back([this] {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(core_, &one);
                pthread_setaffinity_np(pthread_self(), sizeof one, &one);
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCore()
    {
        stop_ = true;
        for (std::thread& t : loops_)
            t.join();
    }
    int core() const { return core_; }

private:
    int core_ = -1;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> loops_;
};

}  // namespace

class TestShippedSamples : public QObject {
    Q_OBJECT
private slots:
    void every_sample_opens_and_calculates();
    void a_refused_file_is_named_and_the_others_still_run();
    void a_force_beyond_any_range_is_refused_not_printed_as_results();
    void a_busy_machine_changes_nothing_the_tool_prints();
};

void TestShippedSamples::every_sample_opens_and_calculates()
{
    const QDir shipped(pontix_test::source_dir() + QStringLiteral("/data/install/Samples"));
    QStringList files;
    for (const QString& name : shipped.entryList({QStringLiteral("*.st2"), QStringLiteral("*.stk")}, QDir::Files, QDir::Name))
        files << shipped.filePath(name);
    QVERIFY(files.size() >= 25);
    const ToolRun r = run_tool(files);
    QVERIFY2(r.exit == 0, qPrintable(QStringLiteral("exit %1: %2").arg(r.exit).arg(r.err)));

    QStringList faults;
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        const QJsonObject o = r.out.value(file).toObject();
        if (o.isEmpty()) {
            faults << name + QStringLiteral(": no result");
            continue;
        }
        if (o.contains(QLatin1String("refused")) || !o.value(QLatin1String("messages")).toArray().isEmpty())
            faults << name + QStringLiteral(": said ") + QString::fromUtf8(QJsonDocument(o.value(QLatin1String("messages")).toArray()).toJson(QJsonDocument::Compact));
        const QJsonObject page = o.value(QLatin1String("results")).toObject();
        const double stress = pontix_test::shown_number(page.value(QLatin1String("stress")).toString());
        const double allowed = pontix_test::shown_number(page.value(QLatin1String("allowedStress")).toString());
        const double deflection = pontix_test::shown_number(page.value(QLatin1String("deflectionMax")).toString());
        if (!(stress > 0) || !(allowed > 0) || !(deflection != 0) || std::isnan(deflection))
            faults << QStringLiteral("%1: stress %2 of %3, deflection %4").arg(name, page.value(QLatin1String("stress")).toString(),
                                                                            page.value(QLatin1String("allowedStress")).toString(),
                                                                            page.value(QLatin1String("deflectionMax")).toString());
        const QString rating = page.value(QLatin1String("deflectionRating")).toString().trimmed();
        if (rating.isEmpty() || !page.value(QLatin1String("deflectionSection")).toString().contains(QLatin1Char('[')))
            faults << QStringLiteral("%1: deflection rated \"%2\" in \"%3\"").arg(name, rating, page.value(QLatin1String("deflectionSection")).toString());
        const QJsonArray bearings = o.value(QLatin1String("bearings")).toArray();
        if (bearings.isEmpty())
            faults << name + QStringLiteral(": no bearing reactions");
        for (const QJsonValue& b : bearings)
            if (b.toObject().value(QLatin1String("part")).toString().isEmpty() || std::isnan(pontix_test::shown_number(b.toObject().value(QLatin1String("main")).toString())))
                faults << name + QStringLiteral(": bearing row ") + QString::fromUtf8(QJsonDocument(b.toObject()).toJson(QJsonDocument::Compact));
        // Warned exactly where a sample is meant to warn.
        const bool meantToWarn = name.startsWith(QLatin1String("KH_02")) || name.startsWith(QLatin1String("KF_"));
        const QJsonArray warnings = o.value(QLatin1String("warnings")).toArray();
        if (meantToWarn == warnings.isEmpty())
            faults << QStringLiteral("%1: warnings %2").arg(name, QString::fromUtf8(QJsonDocument(warnings).toJson(QJsonDocument::Compact)));
        if (o.contains(QLatin1String("portal")))
            faults << name + QStringLiteral(": portal rows for a construction that is no portal");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestShippedSamples::a_refused_file_is_named_and_the_others_still_run()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A construction cut off after its header, and a file that is none.
    const QString sample = pontix_test::source_dir() + QStringLiteral("/data/install/Samples/KH_01_Traverse_im_Gang.st2");
    QFile whole(sample);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = dir.filePath(QStringLiteral("cut.st2"));
    const QString notOne = dir.filePath(QStringLiteral("notes.st2"));
    for (const auto& [path, content] : {std::pair{cut, bytes.left(bytes.size() / 3)}, std::pair{notOne, QByteArray("shopping list\r\n")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const ToolRun r = run_tool({cut, sample, notOne});
    QCOMPARE(r.exit, 1);
    for (const QString& refused : {cut, notOne}) {
        const QString why = r.out.value(refused).toObject().value(QLatin1String("refused")).toString();
        QVERIFY2(why.contains(refused), qPrintable(refused + QStringLiteral(": ") + why));
        QVERIFY2(!r.out.value(refused).toObject().contains(QLatin1String("results")), qPrintable(refused));
    }
    QVERIFY2(r.out.value(cut).toObject().value(QLatin1String("refused")).toString().contains(QRegularExpression(QStringLiteral("\\d"))),
             "the refusal of the cut file names no line");
    const QJsonObject good = r.out.value(sample).toObject();
    QVERIFY(!good.contains(QLatin1String("refused")));
    QVERIFY(pontix_test::shown_number(good.value(QLatin1String("results")).toObject().value(QLatin1String("stress")).toString()) > 0);

    // Without a file it says how it is used.
    QCOMPARE(run_tool({}).exit, 2);
}

void TestShippedSamples::a_force_beyond_any_range_is_refused_not_printed_as_results()
{
    // The cable's 0,8 kN of KH_01 as 1E308 kN: refused by the reader or
    // by the calculation, never read out as a result (the calculation
    // used to stop at "'NAN' is not a valid floating point value" and
    // leave 0,00 on the results page).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile whole(pontix_test::source_dir() + QStringLiteral("/data/install/Samples/KH_01_Traverse_im_Gang.st2"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = whole.readAll().split('\n');
    const qsizetype cable = lines.indexOf(QByteArray("0,8\r"));
    QVERIFY(cable > 0);
    lines[cable] = "1E308\r";
    const QString huge = dir.filePath(QStringLiteral("huge.st2"));
    QFile f(huge);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lines.join('\n'));
    f.close();

    const ToolRun r = run_tool({huge});
    QCOMPARE(r.exit, 1);
    const QJsonObject o = r.out.value(huge).toObject();
    QVERIFY2(!o.value(QLatin1String("refused")).toString().isEmpty(), qPrintable(QJsonDocument(o).toJson()));
    const QJsonObject page = o.value(QLatin1String("results")).toObject();
    for (const char* key : {"stress", "momentMax", "momentMin", "deflectionMax", "deflectionMin"})
        QVERIFY2(page.value(QLatin1String(key)).toString().isEmpty(), qPrintable(QJsonDocument(o).toJson()));
}

/// A tool whose answer depends on the load checks nothing: samples used to
/// be "refused" with an empty reason, and others read out in English, when
/// the program's start-up timers ticked into the check on a busy core.
void TestShippedSamples::a_busy_machine_changes_nothing_the_tool_prints()
{
    QStringList files;
    for (const char* name : {"KH_01_Traverse_im_Gang.st2", "KV_12_Bodenstuetze_mit_Auslegern.st2", "KH_09_Baukoerper.st2",
                             "G2BSP_Ovrik_06_MS_auf_Lager.stk", "KH_03_Wandbefestigung_mit_AK.st2"})
        files << pontix_test::source_dir() + QStringLiteral("/data/install/Samples/") + QLatin1String(name);
    const ToolRun calm = run_tool(files);
    QVERIFY2(calm.exit == 0, qPrintable(QStringLiteral("exit %1: %2").arg(calm.exit).arg(calm.err)));
    ToolRun busy;
    {
        BusyCore core;
        QVERIFY(core.core() >= 0);
        busy = run_tool(files, core.core());
    }
    for (const QString& file : files) {
        const QJsonObject o = busy.out.value(file).toObject();
        QVERIFY2(!o.contains(QLatin1String("refused")) || !o.value(QLatin1String("refused")).toString().trimmed().isEmpty(),
                 qPrintable(file + QStringLiteral(": refused without a reason")));
        QVERIFY2(o == calm.out.value(file).toObject(),
                 qPrintable(QStringLiteral("%1 on a busy core:\n%2\nalone:\n%3")
                                .arg(file, QString::fromUtf8(QJsonDocument(o).toJson()),
                                     QString::fromUtf8(QJsonDocument(calm.out.value(file).toObject()).toJson()))));
    }
    QCOMPARE(busy.exit, 0);
}

PONTIX_TEST_MAIN(TestShippedSamples)
#include "tst_shipped_samples.moc"
