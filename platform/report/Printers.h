#pragma once
// The installed printers as the system lists them, and the printer the
// program prints on when a report names none.
#include <QString>
#include <QStringList>

QStringList installed_printers();
// Index of the current printer in installed_printers(), -1 when there is none.
int current_printer_index();
// Makes the printer of that index the current one (an index out of range
// leaves it unchanged).
void set_current_printer_index(int index);
// Name of the current printer, empty when there is none.
QString current_printer();
