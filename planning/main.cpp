// Entry of Pontix: one instance per user, then the windows and the loop.
#include "HeapReuse.h"
#include "Locale.h"
#include "ProgramEntry.h"
#include "SingleInstance.h"
#include "SysUtils.h"

#include <QApplication>

int main(int argc, char** argv)
{
    keep_freed_memory_for_reuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pontix"));
    LoadFormatSettingsFromLocale();
    SingleInstance instance;
    if (!claim_single_instance(instance, language_id(user_locale_id())))
        return 0;
    return run_program();
}
