#include "StartupHooks.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

void install_startup_hooks(QWidget* mainWindow, const char* programName)
{
    const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    const bool exitAfterShow = !qEnvironmentVariableIsEmpty("PONTIX_EXIT_AFTER_SHOW");
    if (dir.isEmpty() && !exitAfterShow)
        return;
    const QString name = QString::fromLatin1(programName);
    QTimer::singleShot(200, mainWindow, [mainWindow, dir, exitAfterShow, name] {
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            mainWindow->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")), "PNG");
        }
        if (exitAfterShow)
            QApplication::exit(0);
    });
}
