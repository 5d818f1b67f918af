#pragma once
class QWidget;

// For looking at a program without a display: when PONTIX_SCREENSHOTS names a
// folder, a PNG of the main window is saved there once it shows; when
// PONTIX_EXIT_AFTER_SHOW is set, the program then ends with exit code 0.
void install_startup_hooks(QWidget* mainWindow, const char* programName);
