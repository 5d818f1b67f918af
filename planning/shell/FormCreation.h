#pragma once
// Every window and data module of the program, reachable through its global
// instance, in the fixed order of the program entry.
#include "Forms.h"

#include <functional>
#include <vector>

struct ProgramWindow {
    FormRefBase* ref = nullptr;
    std::function<TForm*()> get;        // the window, made now if need be
    std::function<TForm*()> existing;   // the window if it was made, else null
    std::function<void()> destroy;      // deletes it and leaves its reference empty
};

// The program's windows in the order of the program entry.
const std::vector<ProgramWindow>& program_windows();

enum class FormMaking {
    on_first_use,   // the main window now, every other one when first used
    all_at_start,   // every window now, in order
};

// Arms the 123 global instances in order. The main window is made at once
// and becomes the main form; each other window is made when it is first used
// (or at once, all in order, with all_at_start). Each window's OnCreate runs
// before anything else uses it, and a window made after the language was
// applied gets the language in use.
void create_all_forms(FormMaking making = FormMaking::on_first_use);

// Deletes the windows that were made, in reverse order, and empties every
// global instance, so that the set can be created again (tests do).
void destroy_all_forms();
