#pragma once
// Every window and data module of the program, created once in the fixed
// order of the program entry and reachable through its global instance.

// Creates the 123 instances in order; each one's OnCreate runs before the
// next is built. The first, the main window, becomes the main form.
void create_all_forms();

// Deletes them in reverse order and clears every global instance, so that
// the set can be created again (tests do).
void destroy_all_forms();
