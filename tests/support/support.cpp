#include "screenshot.h"
#include "testmain.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <QPixmap>
#include <QWidget>

namespace pontix_test {

namespace {
QString& scratch_root()
{
    static QString root;
    return root;
}

void remove_scratch_root()
{
    if (!scratch_root().isEmpty())
        QDir(scratch_root()).removeRecursively();
}
}

void prepare_environment()
{
    // Every test program gets its own per-user folders, so tests never touch
    // the real user's data and parallel tests never share a database copy.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/pontix-test-XXXXXX";
    if (char* made = mkdtemp(pattern.data())) {
        scratch_root() = QString::fromLocal8Bit(made);
        for (const char* name : {"data", "config", "runtime"})
            QDir().mkpath(scratch_root() + QLatin1Char('/') + QLatin1String(name));
        QFile::setPermissions(scratch_root() + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_DATA_HOME", (scratch_root() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (scratch_root() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (scratch_root() + QStringLiteral("/runtime")).toLocal8Bit());
        std::atexit(remove_scratch_root);
    }
    // The print system a test sees is its own, never the machine's: by
    // default an address where no print system answers, so there is no
    // printer at all; a test that prints starts one (print_system.h) and
    // hands it on to the programs it starts.
    const QByteArray own = qgetenv("PONTIX_TEST_PRINT_SYSTEM");
    qputenv("CUPS_SERVER", own.isEmpty() ? (scratch_root() + QStringLiteral("/no-print-system")).toLocal8Bit() : own);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString save_screenshot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (dir.isEmpty() || !widget)
        return {};
    QDir().mkpath(dir);
    const QString file = QDir(dir).filePath(name + ".png");
    return widget->grab().save(file, "PNG") ? file : QString();
}

QString install_dir()
{
    return qEnvironmentVariable("PONTIX_INSTALL_DIR");
}

QString source_dir()
{
    return qEnvironmentVariable("PONTIX_SOURCE_DIR");
}

}
