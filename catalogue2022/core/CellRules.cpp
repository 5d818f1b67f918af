#include "CellRules.h"

#include "CatalogueKeys.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "TextStore.h"

#include <QVariant>

int width_unit(int gridWidth)
{
    const int c = (gridWidth - 1200) / 11;
    return c < 0 ? 0 : c;
}

QString pad_cell_text(const QString& t, int columnWidth, const TextWidth& width)
{
    const int limit = columnWidth - width(t) - 15;
    QString s;
    // Blanks measure more than 0, so the loop ends; the guard only protects
    // against a measurer that returns 0 for a blank.
    while (width(s) < limit && s.size() < 1000)
        s += QLatin1Char(' ');
    return s + t;
}

QString torsion_text(double it)
{
    return FormatFloat(QStringLiteral("0.00"), it < 0.01 ? it + 0.005 : it);
}

bool number_of(const QVariant& value, double& out)
{
    if (value.isNull() || !value.isValid())
        return false;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out = value.toDouble();
        return true;
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return false;
    if (TryStrToFloat(text, out))
        return true;
    bool ok = false;
    const double v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok)
        out = v;
    return ok;
}

QString optional_value_text(const QVariant& value, const QString& pattern)
{
    double v = 0;
    if (!number_of(value, v))
        return QStringLiteral("---");
    return FormatFloat(pattern, v);
}

bool is_special_rail(const QString& articleNumber)
{
    return articleNumber == QLatin1String(CATALOGUE_SPECIAL_RAIL_1)
        || articleNumber == QLatin1String(CATALOGUE_SPECIAL_RAIL_2);
}

QString picture_designation(const QString& designation)
{
    const int at = designation.indexOf(QLatin1String("TP T"));
    return at < 0 ? designation : designation.mid(at);
}

QString catalogue_text(const TextStore& store, int language, int n)
{
    const int list = ui_language_list(language);
    if (list < 0)
        return QString();
    return store.text(list, n);
}

QString finish_designation()
{
    return QStringLiteral(CATALOGUE_FINISH);
}
