#pragma once
// The program's entry: one instance per user, then every window created in
// the fixed order and the message loop until the main window closes.
class SingleInstance;

// True when this process holds the single-instance lock. Otherwise the
// refusal is shown in the language of the given language identifier and
// nothing else happens.
bool claim_single_instance(SingleInstance& instance, int language_id);

// Creates the windows in the fixed order and arms the start-up chain; the
// message loop then shows the main window and runs the chain.
void start_program();

// Creates the windows and runs the message loop; returns 0 on every path.
// An exception that escapes is shown in the standard exception box.
int run_program();

// Runs the start-up chain at once by firing its timers in order, without
// the waits between the ticks and the banner fade-in.
void run_start_up_now();
