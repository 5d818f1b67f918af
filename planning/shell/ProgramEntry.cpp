#include "ProgramEntry.h"

#include "FormCreation.h"
#include "Forms.h"
#include "SingleInstance.h"
#include "StartupHooks.h"
#include "StartupRules.h"
#include "Zelpl01.h"

bool claim_single_instance(SingleInstance& instance, int language_id)
{
    if (instance.acquire())
        return true;
    Application->MessageBox(single_instance_message(language_id), single_instance_title(), MB_OK);
    return false;
}

int run_program()
{
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        create_all_forms();
        install_startup_hooks(ZelPlan, "Pontix");
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(&e);
    } catch (...) {
        Application->ShowException(nullptr);
    }
    return 0;
}
