#pragma once
// Warnings that the painting of the construction reports. A paint runs many
// times per calculation run, so a warning must enter the list only once.
#include <QString>
#include <QStringList>

// Appends text as a new line unless the list already holds that line.
// Returns whether it was appended.
bool append_warning_once(QStringList& lines, const QString& text);
