// Entry of Lumdo2014, the older catalogue viewer.
#include "Forms.h"
#include "HMkatalog.h"
#include "KatalogStart.h"
#include "StartupHooks.h"
#include "SysUtils.h"

#include <QApplication>

#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumdo2014"));
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        LoadFormatSettingsFromLocale();
        create_catalogue_forms();
        install_startup_hooks(HMkatalog, "Lumdo2014");
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(&e);
    } catch (...) {
        Application->ShowException(nullptr);
    }
    return 0;
}
