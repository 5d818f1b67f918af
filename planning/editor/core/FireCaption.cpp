#include "FireCaption.h"

#include <algorithm>
#include <cmath>

namespace {
int free_temperature(const QString& listed, int listed_index, const QString& typed)
{
    if (listed_index <= 12)
        return int(std::trunc(listed.trimmed().toDouble()));
    // A free temperature of fewer than two digits counts as the lowest one.
    const QString t = typed.trimmed().size() < 2 ? QStringLiteral("80") : typed.trimmed();
    return std::clamp(t.toInt(), 80, 600);
}
}  // namespace

QString fire_case_caption(int choice, const QString& listed, int listed_index, const QString& typed)
{
    static const QString degrees = QStringLiteral(" °C");
    switch (choice) {
    case 0: return QStringLiteral("300") + degrees;
    case 1: return QStringLiteral("600") + degrees;
    case 2: return QString::number(free_temperature(listed, listed_index, typed)) + degrees;
    case 3: return QStringLiteral("FWD_30");
    case 4: return QStringLiteral("FWD_60");
    case 5: return QStringLiteral("FWD_90");
    case 6: return QStringLiteral("FWD_120");
    default: return QString();
    }
}
