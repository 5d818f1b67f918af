/*
 * Linear searches over element rows; since record numbers start at 1, passing 0 as exempt to
 * blocking_member exempts no row.
 */
#include "ElementRow.h"

#include <QStringList>

QVariant row_value(const ElementRow& row, const QString& column)
{
    QVariant v;
    for (const auto& c : row)
        if (c.column == column)
            v = c.value;
    return v;
}

int blocking_member(const std::vector<ExistingElement>& rows, const QStringList& kinds, int exempt)
{
    for (const auto& r : rows)
        if (kinds.contains(r.lk) && r.recNo != exempt)
            return r.recNo;
    return 0;
}
