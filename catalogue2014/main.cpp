// Entry of Lumdo2014. For now it opens the program's main window frame; the
// windows of its subsystems take its place as they are built.
#include "StartupHooks.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumdo2014"));
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Lumdo2014"));
    mainWindow.resize(1200, 768);
    mainWindow.show();
    install_startup_hooks(&mainWindow, "Lumdo2014");
    return app.exec();
}
