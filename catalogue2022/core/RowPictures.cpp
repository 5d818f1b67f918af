#include "RowPictures.h"

namespace {

// The rails with pictures, in the order of comparison: the narrow rails, the
// 41 rails by wall (the unperforated one after its twin), the wide series,
// the double rails, then the two aluminium rails.
const char* const rails[] = {
    "27/15", "27/18", "27/30",
    "41/21/1,5", "41/41/1,5",
    "41/21/2,0", "41/41/2,0", "41/41/2,0 ungelocht", "41/62/2,0",
    "41/21/2,5", "41/41/2,5", "41/52/2,5", "41/62/2,5",
    "41/62/3,0",
    "41-75/75/3,0",
    "41/21/2,0 D", "41/21/2,5 D", "41/41/2,0 D", "41/41/2,5 D", "41/62/2,0 D", "41/62/2,5 D",
    "41/62/3,0 D",
    "41-75/75/3,0 D", "41-75/100/2,5 D",
    "27/42 ALU", "41/41/2,0 ALU",
};

const char* const angleBrackets[] = {"WK 100/100", "WK 150/150", "WK 200/200", "WK 300/200",
                                     "WK 200/300", "WK 550/350", "WK 725/400", "WK 880/450"};

const char* const profiles[] = {"TP T 80", "TP T 80/30", "TP T 100", "TP T 100/160"};
const char* const cantilevers[] = {"AK T 80-400", "AK T 80-800"};
const char* const beamBrackets[] = {"TKO T 80-300", "TKO T 80-500"};
const char* const endAdapters[] = {"STA T 80", "STA T 80-E", "STA T 80-A", "STA T 100", "STA T 100-E"};

}  // namespace

RowPictures rail_pictures(const QString& designation)
{
    const QString size = designation.section(QLatin1Char(' '), 0, 0);
    const QString suffix = designation.section(QLatin1Char(' '), 1);
    const QStringList parts = size.split(QLatin1Char('/'));
    const bool wide = parts.value(0) == QLatin1String("41-75");
    const QString width = wide ? QStringLiteral("41") : parts.value(0);
    const QString h = parts.value(1);
    const QString wall = parts.value(2);

    RowPictures p;
    if (width == QLatin1String("27")) {
        p.first = QStringLiteral("NC_Loch_05");
    } else if (suffix == QLatin1String("ALU")) {
        p.first = QStringLiteral("NC_Loch_04");
    } else if (wall == QLatin1String("1,5")) {
        p.first = QStringLiteral("NC_Loch_02");
    } else if (wall == QLatin1String("2,0") || wall == QLatin1String("2,5")) {
        p.first = QStringLiteral("NC_Loch_03");
    } else {
        p.first = QStringLiteral("NC_Loch_04");
    }
    if (suffix == QLatin1String("ALU") && width == QLatin1String("27"))
        p.first = QStringLiteral("NC_Loch_04");
    p.firstVisible = suffix != QLatin1String("ALU") && suffix != QLatin1String("ungelocht");

    QString section;
    if (width == QLatin1String("27"))
        section = h;
    else if (wide)
        section = QStringLiteral("75") + h;
    else
        section = h + QString(wall).remove(QLatin1Char(','));
    QString letters;
    if (suffix == QLatin1String("D"))
        letters = QStringLiteral("D");
    else if (suffix == QLatin1String("ALU") && width == QLatin1String("27"))
        letters = QStringLiteral("AL");
    p.second = QStringLiteral("NC_") + width + QLatin1Char('_') + section + letters;
    return p;
}

const QStringList& row_picture_designations()
{
    static const QStringList all = [] {
        QStringList l;
        for (const char* d : rails) l << QString::fromUtf8(d);
        for (const char* d : angleBrackets) l << QString::fromUtf8(d);
        for (const char* d : profiles) l << QString::fromUtf8(d);
        for (const char* d : cantilevers) l << QString::fromUtf8(d);
        for (const char* d : beamBrackets) l << QString::fromUtf8(d);
        for (const char* d : endAdapters) l << QString::fromUtf8(d);
        return l;
    }();
    return all;
}

std::optional<RowPictures> row_pictures(const QString& d, bool dimensionView)
{
    for (const char* r : rails)
        if (d == QLatin1String(r))
            return rail_pictures(d);
    for (const char* w : angleBrackets) {
        if (d != QLatin1String(w))
            continue;
        const QString sizes = d.mid(3);   // "a/b"
        const QString base = QStringLiteral("WK_") + sizes.section(QLatin1Char('/'), 0, 0) + QLatin1Char('_')
                           + sizes.section(QLatin1Char('/'), 1, 1);
        return RowPictures{base, true, base + QStringLiteral("_bm")};
    }
    for (const char* p : profiles) {
        if (d != QLatin1String(p))
            continue;
        const QString sizes = d.mid(5);   // "w" or "w/h"
        const QString w = sizes.section(QLatin1Char('/'), 0, 0);
        const QString h = sizes.contains(QLatin1Char('/')) ? sizes.section(QLatin1Char('/'), 1, 1) : w;
        return RowPictures{QStringLiteral("TPT_") + w + QLatin1Char('_') + h, true, QString()};
    }
    for (const char* a : cantilevers)
        if (d == QLatin1String(a))
            return RowPictures{QStringLiteral("AKT_01"), true,
                               dimensionView ? QStringLiteral("AKT_02") : QStringLiteral("AKT_03")};
    for (const char* t : beamBrackets)
        if (d == QLatin1String(t))
            return RowPictures{QStringLiteral("TKOT_01"), true,
                               dimensionView ? QStringLiteral("TKOT_02") : QStringLiteral("TKOT_03")};
    for (int i = 0; i < 5; ++i) {
        if (d != QLatin1String(endAdapters[i]))
            continue;
        const int variant = i < 3 ? i : i - 3;   // plain, "-E", "-A"
        return RowPictures{QStringLiteral("STAT_0%1").arg(variant + 1), true,
                           QStringLiteral("STAT_0%1").arg(variant + 4)};
    }
    return std::nullopt;
}
