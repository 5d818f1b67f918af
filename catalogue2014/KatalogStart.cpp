#include "KatalogStart.h"

#include "DataModule1.h"
#include "Dialogs.h"
#include "FailureReason.h"
#include "HMkatalog.h"
#include "Katalogtexte.h"
#include "InfoBox.h"
#include "Locale.h"
#include "StartupHooks.h"
#include "SysUtils.h"
#include "UserLists.h"
#include "WholeFile.h"
#include "Sondertraeger.h"
#include "rohrben.h"
#include "speicher_Traeger.h"
#include "speicherkat.h"

void create_catalogue_forms()
{
    Application->CreateForm(HMkatalog);
    Application->CreateForm(DataModule1);
    Application->CreateForm(rohrben);
    Application->CreateForm(InfoBox);
    Application->CreateForm(Sondertraeger);
    Application->CreateForm(speicherkat);
    Application->CreateForm(speicher_Traeger);
    // Message boxes name their buttons in the language file's words; before
    // a file is read the toolkit's stay.
    set_message_button_texts([] {
        return MessageButtonTexts{lookup_catalogue_text(1330, 0), lookup_catalogue_text(1331, 0),
                                  lookup_catalogue_text(1332, 0), lookup_catalogue_text(1333, 0)};
    });
    // A user list that cannot be written says so in the catalogue's language.
    set_not_saved_message(
        [](const QString& path, const QString& reason) { return lookup_catalogue_text(1360, 0).arg(path, reason); });
    // ... with the reason in the same language ...
    set_failure_reason_texts([](FailureReason reason) {
        // The viewer's language files carry the planning program's rows.
        return lookup_catalogue_text(reason == FailureReason::NoPicture ? 1885 : 1870 + int(reason), 0);
    });
    set_not_read_message(
        [](const QString& path, const QString& reason) { return lookup_catalogue_text(1883, 0).arg(path, reason); });
    // ... and so does the reason when the list's lock is not had.
    set_list_lock_reasons([](ListLockFailure failure) {
        return lookup_catalogue_text(failure == ListLockFailure::HeldElsewhere ? 1342 : 1343, 0);
    });
}

void start_catalogue_program()
{
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    LoadFormatSettingsFromLocale();
    create_catalogue_forms();
    install_startup_hooks(HMkatalog, "Lumdo2014");
}
