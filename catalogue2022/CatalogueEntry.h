#pragma once
// The viewer's entry: its windows created in their order and its start
// armed; the message loop then shows the main window, whose activation
// opens the catalogue.
void start_catalogue_program();
