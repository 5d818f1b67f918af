#include "ColumnReach.h"

#include <QStringList>

namespace {

using F = ElementField;

// Length along the axis of a member row, mm; none for rows that are no
// column. Rails and profiles store their length in metres, a free support
// in millimetres.
std::optional<double> column_length(const EditorRow& r)
{
    static const QStringList in_metres = {QStringLiteral("MS"),  QStringLiteral("NC"),   QStringLiteral("NC7"),
                                          QStringLiteral("STF"), QStringLiteral("1025"), QStringLiteral("RLT")};
    if (in_metres.contains(r.LK))
        return r.num(F::XL1) * 1000;
    if (r.LK == QLatin1String("SOT"))
        return r.num(F::XL1);
    return std::nullopt;
}

}  // namespace

std::optional<ColumnEnd> column_end(const std::vector<EditorRow>& rows)
{
    std::optional<ColumnEnd> found;
    for (const EditorRow& r : rows) {
        const std::optional<double> length = column_length(r);
        if (!length)
            continue;
        const double end = r.num(F::X) + *length;
        if (!found || end > found->end)
            found = ColumnEnd{r.Bauteil, end};
    }
    return found;
}

double along_column(int konstruk, double y, double ceilingY)
{
    return konstruk == 1 ? ceilingY - y : y;
}

double column_height(int konstruk, double along, double ceilingY)
{
    return konstruk == 1 ? ceilingY - along : along;
}
