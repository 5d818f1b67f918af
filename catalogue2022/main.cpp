// Entry of Lumdo2022, the catalogue viewer: the main window, the data
// module and the language dialog, then the message loop. The texts come from
// the planning program's text store.
#include "Datenmodul.h"
#include "HM_kat.h"
#include "Locale.h"
#include "StartupHooks.h"
#include "SysUtils.h"
#include "auswahl_Land.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumdo2022"));
    LoadFormatSettingsFromLocale();
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(HM_kat);
        DataModule1 = new TDataModule1(HM_kat);
        HM_kat->attach_menu();
        Application->CreateForm(auswahl_Land);
        install_startup_hooks(HM_kat, "Lumdo2022");
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(&e);
    } catch (...) {
        Application->ShowException(nullptr);
    }
    return 0;
}
