#include "FrameRules.h"

int tab_hint_text(int x, int y, int w)
{
    if (y >= 15)
        return 0;
    // "Statik", "Festpunkte", "Beispiele", "Info", "Hilfe", and the edition
    // page's "Optionen"
    const int texts[] = {239, 93, 314, 343, 342, 637};
    for (int i = 0; i < 6; ++i)
        if (x > i * w + 2 && x < (i + 1) * w + 2)
            return texts[i];
    return 0;
}
