#include "UserBeamList.h"

#include "MessageText.h"
#include "SysUtils.h"

#include <cmath>

SpecialBeamFields split_special_beam_line(const QString& line)
{
    SpecialBeamFields f;
    QString rest = line;
    for (int i = 0; i < 10; ++i) {
        const int p = rest.indexOf(QLatin1Char(';')) + 1;   // 1-based, 0 when absent
        f[i] = p < 2 ? QString() : rest.left(p - 1);
        if (i < 9 && p > 0)
            rest = rest.mid(p);
    }
    return f;
}

SpecialBeam special_beam_of(const SpecialBeamFields& f)
{
    return {f[1], f[3], f[2], f[4], f[5], f[6], f[9]};
}

namespace {

// The list is written with the writer's decimal separator: both are read. A
// section value must be a positive number, since the statics divide by it.
bool section_value(const QString& text, double& value)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
    t.replace(QLatin1Char(','), FormatSettings().DecimalSeparator);
    try {
        value = StrToFloat(t);
    } catch (const EConvertError&) {
        return false;
    }
    return std::isfinite(value) && value > 0;
}

}  // namespace

SpecialBeamValuesRead read_special_beam_values(const SpecialBeam& b, int line)
{
    SpecialBeamValuesRead result;
    SpecialBeamValues& v = result.values;
    const struct {
        const char* name;
        const QString& text;
        double& value;
    } fields[] = {{"G", b.G, v.G}, {"Wy", b.Wy, v.Wy}, {"Wply", b.Wply, v.Wply}, {"Iy", b.Iy, v.Iy}, {"E", b.E, v.E}};
    for (const auto& f : fields) {
        if (!section_value(f.text, f.value)) {
            result.error = QStringLiteral("%1, Zeile %2: %3 = \u201E%4\u201C ist keine Zahl gr\u00F6\u00DFer als 0.")
                               .arg(special_beam_file)
                               .arg(line)
                               .arg(QLatin1String(f.name), message_excerpt(f.text));
            return result;
        }
    }
    result.ok = true;
    return result;
}

ElementRow special_beam_row(const SpecialBeam& b, const SpecialBeamPlacement& at, int line)
{
    const SpecialBeamValuesRead read = read_special_beam_values(b, line);
    if (!read.ok)
        throw EConvertError(read.error);
    const double Wy = read.values.Wy;
    const double Iy = read.values.Iy;
    const double G = read.values.G;
    const double Wply = read.values.Wply;
    const double E = read.values.E;
    QVariant x1 = 0, y1 = at.lage0;
    if (at.konstruk == 1) {
        x1 = at.lagex0;
        y1 = at.ceilingY;
    } else if (at.konstruk == 2) {
        x1 = at.lagex0;
        y1 = 0;
    }
    ElementRow r{
        {QStringLiteral("Kurzzeichen"), b.designation},
        {QStringLiteral("Text01"), b.designation},
        {QStringLiteral("Bauteil"), at.kindName},
        {QStringLiteral("LK"), QStringLiteral("SOT")},
        {QStringLiteral("X"), 0},
        {QStringLiteral("Y"), 160},
        {QStringLiteral("X1"), x1},
        {QStringLiteral("Y1"), y1},
        {QStringLiteral("Richtung"), 0},
        {QStringLiteral("XL1"), at.length},
        {QStringLiteral("XL2"), 50},
        {QStringLiteral("W10"), Wy},
        {QStringLiteral("W11"), Iy},
        {QStringLiteral("W12"), G},
        {QStringLiteral("W13"), Wply},
        {QStringLiteral("W14"), E},
    };
    static const std::pair<const char*, int> yields[] = {{"S355MC", 355}, {"S235JR", 235}, {"V4A", 240}, {"ALU", 80}};
    for (const auto& [name, fy] : yields)
        if (b.material == QLatin1String(name))
            r.push_back({QStringLiteral("W01"), fy});
    return r;
}
