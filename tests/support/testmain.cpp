#include "testmain.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace pontix_test {

namespace {
std::map<std::string, TestFactory>& registry()
{
    static std::map<std::string, TestFactory> tests;
    return tests;
}

std::string test_name_of(const char* file)
{
    std::string name = QFileInfo(QString::fromLocal8Bit(file)).completeBaseName().toStdString();
    if (name.rfind("tst_", 0) == 0)
        name.erase(0, 4);
    return name;
}

// Without a name every class runs, each in a child process of its own, so a
// developer can start the program by hand and see the whole folder's result.
int run_all(const char* program)
{
    int failed = 0;
    for (const auto& entry : registry()) {
        std::printf("=== %s\n", entry.first.c_str());
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(program), {QString::fromStdString(entry.first)});
        child.waitForFinished(-1);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++failed;
    }
    std::printf("%d of %zu test classes failed\n", failed, registry().size());
    return failed == 0 ? 0 : 1;
}
}

int register_test(const char* file, TestFactory make)
{
    const std::string name = test_name_of(file);
    if (!registry().emplace(name, make).second) {
        std::fprintf(stderr, "two test classes are registered as \"%s\"\n", name.c_str());
        std::abort();
    }
    return 0;
}

int run_registered_test(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-') {
        if (argc >= 2) {
            std::fprintf(stderr, "usage: %s [TEST [Qt Test options]]\ntests:", argv[0]);
            for (const auto& entry : registry())
                std::fprintf(stderr, " %s", entry.first.c_str());
            std::fprintf(stderr, "\n");
            return 2;
        }
        QCoreApplication app(argc, argv);
        return run_all(argv[0]);
    }
    const auto found = registry().find(argv[1]);
    if (found == registry().end()) {
        std::fprintf(stderr, "no test \"%s\" in this program\n", argv[1]);
        return 2;
    }
    prepare_environment();
    // Qt Test sees the program name followed by the options after the test's name.
    argv[1] = argv[0];
    int qt_argc = argc - 1;
    // A journey that starts the program as the desktop does with a file
    // (PONTIX_JOURNEY_FILE): the program reads the file as its first argument.
    static QByteArray file = qgetenv("PONTIX_JOURNEY_FILE");
    static char* program_argv[] = {argv[0], file.data(), nullptr};
    static int program_argc = 2;
    const bool with_file = !file.isEmpty();
    QApplication app(with_file ? program_argc : qt_argc, with_file ? program_argv : argv + 1);
    std::unique_ptr<QObject> test(found->second());
    return QTest::qExec(test.get(), qt_argc, argv + 1);
}

}

int main(int argc, char** argv)
{
    return pontix_test::run_registered_test(argc, argv);
}
