// Time from starting Pontix to its main window being ready, with the
// start-up chain run at once (no waits between its ticks and no banner
// fade-in): all windows created, per-user folder with fresh database copies,
// databases opened, settings read, module page shown.
// Goal: at most 300 M instructions (callgrind) from the first window to the
// full main window; the first window and the full window come at once.
// Measured twice: in this process (cold, once: the text store and every
// window are built a single time per process) and as a whole program start.
#include "bench_program.h"

#include "FormCreation.h"
#include "ProgramEntry.h"
#include "StartupHooks.h"
#include "StdCtrls.h"
#include "Werbungu.h"
#include "Zelpl01.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A user of their own: fresh data and runtime folders.
struct Home {
    QTemporaryDir dir;
    Home()
    {
        QDir().mkpath(dir.path() + QStringLiteral("/run"));
        QFile::setPermissions(dir.path() + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString data() const { return dir.path() + QStringLiteral("/data"); }
    QString run() const { return dir.path() + QStringLiteral("/run"); }
};

void BM_StartInProcess(benchmark::State& state)
{
    Home home;
    qputenv("XDG_DATA_HOME", home.data().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.run().toLocal8Bit());
    qputenv("PONTIX_INSTALL_DIR", bench_program::install_dir().toLocal8Bit());
    for (auto _ : state) {
        create_all_forms();
        install_startup_hooks(ZelPlan, "Pontix");
        ZelPlan->Edit2->setText(bench_program::install_dir());
        WERBUNG->Edit1->setText(bench_program::install_dir());
        ZelPlan->Show();
        run_start_up_now();
    }
}
BENCHMARK(BM_StartInProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartToMainWindowReady(benchmark::State& state)
{
    const QString exe = QDir(bench_program::install_dir()).filePath(QStringLiteral("Pontix"));
    Home home;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.data());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.run());
    env.insert(QStringLiteral("PONTIX_EXIT_WHEN_READY"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(bench_program::install_dir());
        p.start(exe, {});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("Pontix did not start and end cleanly");
            break;
        }
    }
}
BENCHMARK(BM_StartToMainWindowReady)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
