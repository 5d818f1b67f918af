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

#include <QApplication>
#include <QTimer>

bool claim_single_instance(SingleInstance& instance, int language_id)
{
    if (instance.acquire())
        return true;
    // "Already running" only when another copy does; else the folder the
    // lock cannot be written in.
    const QString text = instance.refusal() == SingleInstance::Refusal::AnotherCopy
                             ? single_instance_message(language_id)
                             : single_instance_folder_message(language_id, instance.folder());
    Application->MessageBox(text, single_instance_title(), MB_OK);
    return false;
}

void start_program()
{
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
