/*
 * Converts raw number fields of the statics report into formatted cells, scaling newtons or
 * deriving a capped deflection.
 */
#include "StaticsRowValues.h"

#include "SysUtils.h"

QString statics_row_whole_mm(const QString& field)
{
    return FormatFloat(QStringLiteral("0"), StrToFloat(field));
}

QString statics_row_load_kn(const QString& field)
{
    return FormatFloat(QStringLiteral("0.000"), StrToFloat(field) / 1000.0);
}

QString statics_row_anchor_force(const QString& cell)
{
    return FormatFloat(QStringLiteral("0.00"), StrToFloat(cell));
}

QString statics_row_anchor_deflection(const QString& cell)
{
    double v = StrToFloat(cell) / 20.0;
    // 12 kN gives 0.60; 19 kN would give 0.95 and prints 0.90.
    if (v > 0.9)
        v = 0.9;
    return FormatFloat(QStringLiteral("0.00"), v);
}
