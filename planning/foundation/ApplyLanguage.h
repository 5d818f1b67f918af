#pragma once
// The texts of the windows that stay open while the program runs, and the
// translators of the five module menus of the main window.
#include "LanguageRegistry.h"

// The texts of the main window, the environment form, the editor, the
// statics workbench and the frame-portal form, in the order they are set;
// the registry puts them before every step registered by other windows.
std::vector<LanguageStep> standard_language_steps();

// One fixed-point module window's titles, pipe series and size headings in
// the language in use: run with the language, and for a window made after it.
void translate_fixed_point_window(QWidget* window);

void translate_statics_menu();
void translate_lbend_menu();
void translate_ubend_menu();
void translate_axial_menu();
void translate_trestle_menu();
