#include "CatalogueEntry.h"

#include "Datenmodul.h"
#include "Forms.h"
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
    install_startup_hooks(HM_kat, "Lumdo2022");
}
