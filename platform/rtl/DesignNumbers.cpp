/*
 * Works on a copy, swapping only commas with digits directly on both sides: "0,00 kN" changes, "a,
 * b" does not.
 */
#include "DesignNumbers.h"

#include "SysUtils.h"

QString in_locale_decimals(const QString& designText)
{
    QString out = designText;
    const QChar separator = FormatSettings().DecimalSeparator;
    for (qsizetype i = 1; i + 1 < out.size(); ++i)
        if (out[i] == QLatin1Char(',') && out[i - 1].isDigit() && out[i + 1].isDigit())
            out[i] = separator;
    return out;
}
