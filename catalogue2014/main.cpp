// Entry of Lumdo2014, the older catalogue viewer.
#include "CatalogueVersion2014.h"
#include "CommandLine.h"
#include "Forms.h"
#include "KatalogStart.h"
#include "SysUtils.h"
#include "ToolkitLanguage.h"

#include <QApplication>

#include <exception>

// Runs the catalogue viewer from command line to exit code. A command line that only asks for
// information is answered before any window system is needed; otherwise the toolkit is set up, the
// catalogue started and its event loop run.
int main(int argc, char** argv)
{
    const int answered = answer_information_request(
        argc, argv,
        {"Lumdo2014", catalogue2014_version,
         "\n"
         "Shows the frame-system catalogue and keeps the user's lists of special\n"
         "beams and profiles.\n"});
    if (answered >= 0)
        return answered;
    QApplication app(argc, argv);
    // Comes after QApplication, whose constructor on Unix takes over the user's locale, decimal
    // comma included.
    use_c_numeric_locale();
    QApplication::setApplicationName(QStringLiteral("Lumdo2014"));
    use_toolkit_language_of_locale();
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
