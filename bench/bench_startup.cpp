// Time from starting Pontix to its main window being ready, with the
// start-up chain run at once (no waits between its ticks and no banner
// fade-in): process start, all windows created, per-user folder with fresh
// database copies, databases opened, settings read, module page shown.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString install_dir()
{
    const QString env = qEnvironmentVariable("PONTIX_INSTALL_DIR");
    return env.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Pontix")) : env;
}

void BM_StartToMainWindowReady(benchmark::State& state)
{
    const QString exe = QDir(install_dir()).filePath(QStringLiteral("Pontix"));
    QTemporaryDir home;
    QDir().mkpath(home.path() + QStringLiteral("/run"));
    QFile::setPermissions(home.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/run"));
    env.insert(QStringLiteral("PONTIX_EXIT_WHEN_READY"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(install_dir());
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
