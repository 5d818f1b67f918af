#pragma once
#include <QString>

class QWidget;

namespace pontix_test {

// Saves a PNG of the widget to the folder named by PONTIX_SCREENSHOTS, when
// that variable is set, so a person can look at what a test showed.
// Returns the file written, or an empty string.
QString save_screenshot(QWidget* widget, const QString& name);

// Folder of the built installation tree (build/Pontix) and of the sources.
QString install_dir();
QString source_dir();

}
