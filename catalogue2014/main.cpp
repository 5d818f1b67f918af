// Entry of Lumdo2014, the older catalogue viewer.
#include "Forms.h"
#include "KatalogStart.h"
#include "SysUtils.h"

#include <QApplication>

#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumdo2014"));
    try {
        start_catalogue_program();
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(&e);
    } catch (...) {
        Application->ShowException(nullptr);
    }
    return 0;
}
