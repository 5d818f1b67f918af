#include "LocaleLanguage.h"

int catalogue_language_of_locale(int language_id)
{
    switch (language_id & 0x3FF) {
    case 0x07: return 0;
    case 0x09: return 1;
    case 0x15: return 2;
    case 0x10: return 3;
    case 0x19: return 4;
    case 0x05: return 5;
    case 0x0C: return 6;
    case 0x26: return 7;
    case 0x0E: return 8;
    case 0x0A: return 9;
    case 0x1B: return 10;
    case 0x24: return 11;
    default: return 1;
    }
}
