// Entry of Pontix: one instance per user, then the windows and the loop.
#include "CommandLine.h"
#include "HeapReuse.h"
#include "Locale.h"
#include "ProgramEntry.h"
#include "ProgramVersion.h"
#include "SingleInstance.h"
#include "SysUtils.h"
#include "ToolkitLanguage.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Answered before the toolkit starts: no window, no desktop needed.
    const int answered = answer_information_request(
        argc, argv,
        {"Pontix", pontix_version,
         " [FILE]\n"
         "Plans pipe supports and mounting rails: draws the construction, calculates\n"
         "its statics and fixed points, and prints the reports.\n"
         "  FILE       a construction (.stk, .st2) or a fixed-point project\n"
         "             (.fpl, .fpu, .fpa, .fpb) to open\n"});
    if (answered >= 0)
        return answered;
    keep_freed_memory_for_reuse();
    QApplication app(argc, argv);
    use_c_numeric_locale();
    QApplication::setApplicationName(QStringLiteral("Pontix"));
    use_toolkit_language_of_locale();
    LoadFormatSettingsFromLocale();
    SingleInstance instance;
    if (!claim_single_instance(instance, language_id(user_locale_id())))
        return 0;
    return run_program();
}
