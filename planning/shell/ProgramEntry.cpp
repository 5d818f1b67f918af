#include "ProgramEntry.h"

#include "FormCreation.h"
#include "NumberField.h"
#include "Forms.h"
#include "SingleInstance.h"
#include "StartupHooks.h"
#include "StartupRules.h"
#include "Zelpl01.h"
#include "B5u.h"
#include "ExtCtrls.h"
#include "Werbungu.h"

#include "Folders.h"
#include "SavesInProgress.h"
#include "ShellFiles.h"
#include "TextLookup.h"
#include "TextStore.h"
#include "UserSettings.h"
#include "WholeFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// The file this start was given (a double-click on a construction, say);
// empty without one. An option is no file.
QString given_file()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments[1].isEmpty() || arguments[1].startsWith(QLatin1Char('-')))
        return {};
    return arguments[1];
}

// Text n of the store in the language the refusals of a start are written
// in (German, Polish, French, else English): the interface language is not
// chosen yet. Empty without the texts.
QString start_refusal_text(int language_id, int n)
{
    const std::optional<LocaleLanguage> l = locale_language(language_id);
    const int own = l ? ui_language_list(l->ui_language) : -1;
    const int list = own >= 0 ? own : TextStore::GB;
    try {
        return program_text_store().text(list, n);
    } catch (const std::exception&) {
        return {};
    }
}

// That the given file was not opened, in the language of the refusal.
QString file_not_opened_text(int language_id, const QString& file)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    const QString text = start_refusal_text(language_id, 1887);
    // Without its texts the refusal still names the file.
    return text.contains(QLatin1String("%1")) ? text.arg(shown) : QStringLiteral("The file %1 was not opened.").arg(shown);
}

// Why the lock's folder cannot be written in: the folder, and a full disk
// where that is the cause.
QString folder_refusal_text(int language_id, const SingleInstance& instance)
{
    QString text = single_instance_folder_message(language_id, instance.folder());
    if (instance.refusal() == SingleInstance::Refusal::DiskFull) {
        const QString full = start_refusal_text(language_id, 1802);
        text += QLatin1Char('\n') + (full.isEmpty() ? QStringLiteral("The disk is full.") : full);
    }
    return text;
}

// That the program runs already: the fixed words where the refusal has its
// own for the language, else the words of the language in use from the
// text store (a Russian desktop reads Russian, not English).
QString second_start_text(int language_id)
{
    const std::optional<LocaleLanguage> l = locale_language(language_id);
    const bool fixed_words = !l || l->ui_language == 0 || l->ui_language == 1 || l->ui_language == 2 || l->ui_language == 6;
    const QString stored = fixed_words ? QString() : start_refusal_text(language_id, 2150);
    return stored.isEmpty() ? single_instance_message(language_id) : stored;
}

}  // namespace

bool claim_single_instance(SingleInstance& instance, int language_id)
{
    if (instance.acquire())
        return true;
    // "Already running" only when another copy does; else the folder the
    // lock cannot be written in.
    QString text = instance.refusal() == SingleInstance::Refusal::AnotherCopy ? second_start_text(language_id)
                                                                               : folder_refusal_text(language_id, instance);
    // A file given to this start is not opened anywhere: the running copy
    // does not take it over.
    if (const QString file = given_file(); !file.isEmpty())
        text += QLatin1Char('\n') + file_not_opened_text(language_id, file);
    Application->MessageBox(text, single_instance_title(), MB_OK);
    return false;
}

void start_program()
{
    // What saves killed in an earlier run left beside their files: the
    // settings' temporaries and those of PDF exports, never a user's file.
    remove_stale_temporaries(join_path(user_data_folder(), settings_file_relative()));
    // So do the pictures a report writes into the data folder (the logos,
    // the drawing), killed while they were written.
    for (const QString& picture : shutdown_data_files())
        remove_stale_temporaries(join_path(user_data_folder(), picture));
    remove_temporaries_of_killed_saves();
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    // The main window shows once its tool row is complete (see
    // TZelPlan::SpeedButton6Click): never as a bare top bar that fills in
    // over the start-up ticks. Until then the start window stands alone.
    Application->ShowMainForm = false;
    create_all_forms();
    explain_refused_keys_everywhere();
    install_startup_hooks(ZelPlan, "Pontix");
}

int run_program()
{
    try {
        start_program();
        // For measuring the start: the chain runs at once and the program ends when it is done.
        if (!qEnvironmentVariableIsEmpty("PONTIX_EXIT_WHEN_READY"))
            QTimer::singleShot(0, [] {
                run_start_up_now();
                QApplication::exit(0);
            });
        // For tests of a whole session: after the start the main window is
        // closed as the user closes it, through its closing handler.
        if (!qEnvironmentVariableIsEmpty("PONTIX_CLOSE_WHEN_READY"))
            QTimer::singleShot(0, [] {
                run_start_up_now();
                ZelPlan->Close();
            });
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(&e);
    } catch (...) {
        Application->ShowException(nullptr);
    }
    return 0;
}

void run_start_up_now()
{
    ZelPlan->Timer2->fire();
    for (int i = 0; i < 4 && WERBUNG->Timer2->tag() < 4; ++i)
        WERBUNG->Timer2->fire();
    WERBUNG->Timer1->fire();
    WERBUNG->Timer1->fire();
    while (B5->Timer1->tag() < 256)
        B5->Timer1->fire();
    WERBUNG->Timer1->fire();
}
