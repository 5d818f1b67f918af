// The user's special pipe list shared by two running viewers, as a user
// with two windows of the older catalogue viewer meets it: each adds a pipe
// and presses "Übernehmen" at the same moment, on a per-user folder that
// holds no list of its own yet. Both pipes are kept, and neither window
// says anything.
#include "JourneyViewer.h"

#include "KatalogStart.h"
#include "CatalogueText.h"
#include "Classes.h"
#include "UserLists.h"

#include <QFile>

#include <memory>

namespace {

// Rounds of the race, each with two viewers started anew: the list is taken
// away again before each, so every round starts from a folder without the
// user's list.
constexpr int kRounds = 8;
const char* const kViewers[] = {"A", "B"};
const char* const kRoundVariable = "PONTIX_TEST_PIPE_ROUND";

// Files through which a viewer tells the test where it stands.
QString mark_file(const QString& folder, const QString& viewer, const char* what, int round)
{
    return QStringLiteral("%1/%2_%3_%4").arg(folder, viewer, QLatin1String(what)).arg(round);
}

QString designation(const QString& viewer, int round)
{
    return QStringLiteral("Race %1%2").arg(viewer).arg(round);
}

bool touch(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// The journey part `part` of this test in a program of its own, started
// from the installation as Installation::run starts it, but left running:
// its standard input is the test's barrier.
std::unique_ptr<QProcess> start_part(journey::Installation& inst, const QString& part, int round)
{
    const QString base = QFileInfo(inst.program()).absolutePath();
    auto p = std::make_unique<QProcess>();
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PONTIX_JOURNEY_FILE"));
    env.insert(QStringLiteral("PONTIX_JOURNEY_FOLDER"), inst.program());
    env.insert(QStringLiteral("PONTIX_JOURNEY_WORK"), inst.work());
    env.insert(QStringLiteral("PONTIX_JOURNEY_PART"), part);
    env.insert(QString::fromLatin1(kRoundVariable), QString::number(round));
    env.insert(QStringLiteral("PONTIX_JOURNEY_HOME"), base + QStringLiteral("/home"));
    env.insert(QStringLiteral("HOME"), base + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), base + QStringLiteral("/home/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), base + QStringLiteral("/home/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base + QStringLiteral("/home/run"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LC_NUMERIC"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setWorkingDirectory(base + QStringLiteral("/home"));
    // Each on a desktop of its own, as two windows a user types into in
    // turn: one desktop has one window with the keyboard.
    p->start(QStringLiteral("xvfb-run"),
             {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24 -nolisten tcp"),
              inst.program() + QStringLiteral("/Pontix"), QStringLiteral("pipe_lists"), QStringLiteral("-maxwarnings"),
              QStringLiteral("0")});
    return p;
}

}  // namespace

class TestPipeLists : public QObject {
    Q_OBJECT
private slots:
    /// Two viewers on a fresh per-user folder each added a special pipe and
    /// pressed "Übernehmen" within milliseconds: most times one pipe was
    /// lost, without a word. The second read the program's own list, chosen
    /// while the user's copy was not there yet.
    void two_viewers_add_at_once_keep_both_pipes()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QDir().mkpath(inst.work());
            const QString list = inst.user_data() + QLatin1Char('/') + special_list_relative_path(special_pipe_file);
            QStringList lost;
            for (int round = 1; round <= kRounds; ++round) {
                QVERIFY2(!QFileInfo::exists(list), "the user's list was there before the round");
                std::vector<std::unique_ptr<QProcess>> viewers;
                for (const char* v : kViewers) {
                    viewers.push_back(start_part(inst, QLatin1String(v), round));
                    QVERIFY2(viewers.back()->waitForStarted(60000), "a viewer did not start");
                }
                auto all_there = [&](const char* what) {
                    for (const char* v : kViewers)
                        if (!QFileInfo::exists(mark_file(inst.work(), QLatin1String(v), what, round)))
                            return false;
                    return true;
                };
                auto running = [&] {
                    for (auto& p : viewers)
                        if (p->state() != QProcess::Running)
                            return false;
                    return true;
                };
                // Both dialogs filled in, "Übernehmen" under the finger.
                QVERIFY2(QTest::qWaitFor([&] { return all_there("ready") || !running(); }, 600000),
                         qPrintable(QStringLiteral("the viewers did not get ready for round %1").arg(round)));
                QVERIFY2(running(), "a viewer ended before its round");
                // Written through at once to both: a write left in the
                // buffer would wait for the other viewer to finish.
                for (auto& p : viewers)
                    p->write("go\n");
                for (auto& p : viewers)
                    QVERIFY(p->waitForBytesWritten(60000));
                for (auto& p : viewers) {
                    p->closeWriteChannel();
                    QVERIFY(p->waitForFinished(600000));
                    QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, "a viewer's journey failed");
                }
                TStringList kept;
                if (QFileInfo(list).isFile())
                    kept.LoadFromFile(list);
                for (const char* v : kViewers) {
                    const QString name = designation(QLatin1String(v), round);
                    bool found = false;
                    for (const QString& line : kept.list())
                        found = found || extract_catalogue_field(line, 3) == name;
                    if (!found)
                        lost << QStringLiteral("round %1 lost %2 (the list holds: %3)").arg(round).arg(name, kept.list().join(QStringLiteral(" | ")));
                }
                QVERIFY(QFile::remove(list));
            }
            QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
            return;
        }
        const QString viewer = journey::part();
        if (viewer != QLatin1String(kViewers[0]) && viewer != QLatin1String(kViewers[1]))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("pipe_lists_") + viewer);
        JOURNEY_RUN(j, {
            QWidget* main = journey::open_special_pipes_2014(j, start_catalogue_program);
            QFile barrier;
            j.check(barrier.open(stdin, QIODevice::ReadOnly), QStringLiteral("the test's barrier cannot be read"));
            const int round = qEnvironmentVariableIntValue(kRoundVariable);
            {
                j.step(QStringLiteral("round %1: a special pipe, Übernehmen with the other viewer").arg(round));
                j.answer_window(QStringLiteral("rohrben"), [&](QWidget* w) {
                    j.type(QStringLiteral("Edit1"), QStringLiteral("100"), Qt::Key_Tab, w);
                    j.type(QStringLiteral("Edit2"), QStringLiteral("5"), Qt::Key_Tab, w);
                    j.type(QStringLiteral("Edit3"), designation(viewer, round), Qt::Key_Tab, w);
                    auto radios = j.find(QStringLiteral("RadioGroup1"), w)->findChildren<QAbstractButton*>();
                    j.check(!radios.isEmpty(), QStringLiteral("the dialog offers no material"));
                    j.click(radios.first(), QStringLiteral("the first material"));
                    j.wait_for([&] { return j.find(QStringLiteral("Button1"), w)->isEnabled(); },
                               QStringLiteral("the dialog to take the values"));
                    j.check(touch(mark_file(journey::work_folder(), viewer, "ready", round)),
                            QStringLiteral("the ready mark cannot be written"));
                    // Blocks until the test lets both viewers press at once.
                    j.check(barrier.readLine().trimmed() == "go", QStringLiteral("the test ended the race"));
                    j.click(QStringLiteral("Button1"), w);
                });
                j.click(QStringLiteral("BitBtn2"), main);
                j.wait_for([&] {
                    QWidget* dialog = j.find(QStringLiteral("rohrben"));
                    return dialog && !dialog->isVisible() && !j.answers_pending();
                }, QStringLiteral("the pipe dialog to close"));
                j.check_answered();
                j.check_modals();
                j.check(j.messages().isEmpty(), QStringLiteral("the viewer said: %1").arg(j.messages().join(QStringLiteral(" | "))));
            }
            j.shot(QStringLiteral("list"), main);
        });
    }
};

PONTIX_TEST_MAIN(TestPipeLists)
#include "tst_pipe_lists.moc"
