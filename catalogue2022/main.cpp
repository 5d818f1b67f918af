// Entry of Lumdo2022, the catalogue viewer: the main window, the data
// module and the language dialog, then the message loop. The texts come from
// the planning program's text store.
#include "CatalogueEntry.h"
#include "Forms.h"
#include "Locale.h"
#include "SysUtils.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumdo2022"));
    LoadFormatSettingsFromLocale();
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
