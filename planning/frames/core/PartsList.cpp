#include "PartsList.h"

int parts_list_heading(bool orderList, int col)
{
    switch (col) {
    case 0: return orderList ? 1044 : 514;  // "Position", "Anzahl"
    case 1: return 369;                     // "Artikelnummer"
    case 2: return 398;                     // "Menge"
    case 3: return 1050;                    // "Einheit"
    case 4: return 43;                      // "Bezeichnung"
    default: return 0;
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
