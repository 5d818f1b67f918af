#include "Printers.h"

#include <QPrinterInfo>

namespace {
// Empty: the system's default printer.
QString g_currentPrinter;
}

QStringList installed_printers()
{
    return QPrinterInfo::availablePrinterNames();
}

QString current_printer()
{
    const QStringList printers = installed_printers();
    if (!g_currentPrinter.isEmpty() && printers.contains(g_currentPrinter))
        return g_currentPrinter;
    const QString fallback = QPrinterInfo::defaultPrinterName();
    if (!fallback.isEmpty() && printers.contains(fallback))
        return fallback;
    return printers.isEmpty() ? QString() : printers.first();
}

int current_printer_index()
{
    const QString name = current_printer();
    return name.isEmpty() ? -1 : int(installed_printers().indexOf(name));
}

void set_current_printer_index(int index)
{
    const QStringList printers = installed_printers();
    if (index >= 0 && index < printers.size())
        g_currentPrinter = printers.at(index);
}
