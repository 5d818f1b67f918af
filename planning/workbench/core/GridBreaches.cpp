/*
 * Decides from cell texts whether a result row exceeds its limits, keeping no state.
 */
#include "GridBreaches.h"

#include "NumberRoutines.h"

#include <cmath>

namespace {

bool has_limit(const QString& cell)
{
    return !cell.isEmpty() && cell != QLatin1String("-") && cell != QLatin1String(" ");
}

bool pair_breached(const QStringList& cells, int limit, int existing)
{
    // Without a limit there is nothing to exceed, so a short row is not marked.
    if (limit >= cells.size() || !has_limit(cells[limit]))
        return false;
    const double value = existing < cells.size() ? parse_number(cells[existing]) : 0;
    // The sign of the force is dropped: -12 breaches a limit of 10, while exactly 10 does not.
    return std::abs(value) > parse_number(cells[limit]);
}

}  // namespace

bool bearing_row_breached(const QStringList& cells)
{
    return pair_breached(cells, 3, 4) || pair_breached(cells, 6, 7) || pair_breached(cells, 8, 9);
}

BucklingBreach buckling_row_breached(const QString& existing, const QString& allowable, const QString& lambda)
{
    BucklingBreach b;
    const double vorh = parse_number(existing), zul = parse_number(allowable), l = parse_number(lambda);
    // Slenderness above 200 marks the row even when the force is within its limit.
    b.slenderness = l > 200;
    b.breached = vorh > zul || b.slenderness;
    return b;
}
