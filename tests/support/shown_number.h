#pragma once
// A number as the program shows it ("1.011,4", "-0,20"; "." as decimal
// point in an English locale when no comma is there); NaN when the text is
// no number (an empty read-out among them).
#include <QString>

#include <cmath>

namespace pontix_test {

inline double shown_number(const QString& shown)
{
    QString t = shown.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

}
