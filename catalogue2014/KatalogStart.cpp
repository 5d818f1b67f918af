#include "KatalogStart.h"

#include "DataModule1.h"
#include "HMkatalog.h"
#include "InfoBox.h"
#include "Locale.h"
#include "StartupHooks.h"
#include "SysUtils.h"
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
}

void start_catalogue_program()
{
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    LoadFormatSettingsFromLocale();
    create_catalogue_forms();
    install_startup_hooks(HMkatalog, "Lumdo2014");
}
