#include "screenshot.h"
#include "testmain.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace pontix_test {

void prepare_environment()
{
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
