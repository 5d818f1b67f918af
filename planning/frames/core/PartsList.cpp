#include "PartsList.h"

QString parts_list_heading(bool orderList, int col)
{
    switch (col) {
    case 0: return orderList ? QStringLiteral("Position") : QStringLiteral("Anzahl");
    case 1: return QStringLiteral("Artikelnummer");
    case 2: return QStringLiteral("Menge");
    case 3: return QStringLiteral("Einheit");
    case 4: return QStringLiteral("Bezeichnung");
    default: return QString();
    }
}

int parts_list_offset(int col, int textWidth)
{
    switch (col) {
    case 0:
    case 1:
    case 2: return textWidth + 2;
    case 3: return textWidth / 2 + 40;
    case 4: return 294;
    default: return 0;
    }
}
