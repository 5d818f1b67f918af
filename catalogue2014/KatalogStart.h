#pragma once
// Creates the catalogue program's seven windows in their order: the main
// window, the data module, the special pipe dialog, the about box, the
// special beam dialog and the two hidden stores.
void create_catalogue_forms();

// The program's entry before its message loop: the number format of the
// user's locale, the windows in their order and the start armed; the loop
// then shows the main window, whose first showing starts the program.
void start_catalogue_program();
