// Entry of Lumdo2022, the catalogue viewer: the main window, the data
// module and the language dialog, then the message loop. The texts come from
// the planning program's text store.
#include "CatalogueEntry.h"
#include "CatalogueVersion.h"
#include "CommandLine.h"
#include "Forms.h"
#include "Locale.h"
#include "SysUtils.h"
#include "ToolkitLanguage.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const int answered = answer_information_request(
        argc, argv,
        {"Lumdo2022", catalogue2022_version,
         "\n"
         "Shows the component catalogue: rails, brackets, rods, supports, holders,\n"
         "beams, pipes and frame-system parts with their values.\n"});
    if (answered >= 0)
        return answered;
    QApplication app(argc, argv);
    use_c_numeric_locale();
    QApplication::setApplicationName(QStringLiteral("Lumdo2022"));
    use_toolkit_language_of_locale();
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
