#include "StartupHooks.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

// Runs its action once, when the watched window first shows.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget* window, std::function<void()> action) : QObject(window), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show && action_) {
            const auto action = std::move(action_);
            action_ = nullptr;
            watched->removeEventFilter(this);
            action();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}

void install_startup_hooks(QWidget* mainWindow, const char* programName)
{
    const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    const bool exitAfterShow = !qEnvironmentVariableIsEmpty("PONTIX_EXIT_AFTER_SHOW");
    if (dir.isEmpty() && !exitAfterShow)
        return;
    const QString name = QString::fromLatin1(programName);
    auto after_show = [mainWindow, dir, exitAfterShow, name] {
        QTimer::singleShot(200, mainWindow, [mainWindow, dir, exitAfterShow, name] {
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                mainWindow->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")), "PNG");
            }
            if (exitAfterShow)
                QApplication::exit(0);
        });
    };
    // A program may show its main window only once it is complete: the
    // picture is taken after the window shows, not after a fixed time.
    if (mainWindow->isVisible()) {
        after_show();
        return;
    }
    mainWindow->installEventFilter(new ShowWatcher(mainWindow, after_show));
}
