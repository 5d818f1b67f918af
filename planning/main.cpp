// Entry of Pontix. For now it opens the program's main window frame; the
// windows of its subsystems take its place as they are built.
#include "StartupHooks.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pontix"));
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Pontix"));
    mainWindow.resize(1200, 768);
    mainWindow.show();
    install_startup_hooks(&mainWindow, "Pontix");
    return app.exec();
}
