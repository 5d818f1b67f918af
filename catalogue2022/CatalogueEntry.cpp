#include "CatalogueEntry.h"

#include "Datenmodul.h"
#include "Forms.h"
#include "Locale.h"
#include "LocaleLanguage.h"
#include "HM_kat.h"
#include "StartupHooks.h"
#include "auswahl_Land.h"

void start_catalogue_program()
{
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->CreateForm(HM_kat);
    DataModule1 = new TDataModule1(HM_kat);
    HM_kat->attach_menu();
    Application->CreateForm(auswahl_Land);
    // Nothing is stored between starts: each start takes the language of
    // the user's locale, as the planning program does on its first.
    auswahl_Land->take_language(catalogue_language_of_locale(language_id(user_locale_id())));
    HM_kat->apply_language();
    install_startup_hooks(HM_kat, "Lumdo2022");
}
