#include "CatalogueRail.h"

#include <iterator>

namespace {
struct RailEntry {
    const char* designation;
    int height;  // mm
};

// Only these rails carry a height of their own: a designation outside the
// list gives 0 rather than a height guessed from its text.
constexpr RailEntry kRails[] = {
    {"27/15/1,25", 15},   {"27/18/1,25", 18},   {"27/30/1,50", 30},   {"40/22/1,70", 22},
    {"40/38/2,00", 38},   {"40/45/2,25", 45},   {"40/45/3,00", 45},   {"50/40/3,00", 40},
    {"40/62/3,00", 62},   {"75/65/3,00", 65},   {"75/75/3,00", 75},
    {"27/18/1,25 D", 36}, {"27/30/1,50 D", 60}, {"40/22/1,70 D", 44}, {"40/38/2,00 D", 76},
    {"40/45/2,25 D", 90}, {"40/45/3,00 D", 90}, {"50/40/3,00 D", 80}, {"40/62/3,00 D", 124},
    {"75/65/3,00 D", 130}, {"75/75/3,00 D", 150},
};
}  // namespace

int catalogue_rail_height(const QString& designation)
{
    for (const RailEntry& r : kRails)
        if (designation == QLatin1String(r.designation))
            return r.height;
    return 0;
}
