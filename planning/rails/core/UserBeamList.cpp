/*
 * Reads beams from the user's list and turns a chosen one into an element row. A line is split
 * into fields, the fields are put into a SpecialBeam still as text, and special_beam_row converts
 * them through read_special_beam_values before building anything. A refused value travels as an
 * error text in the result and becomes an exception only in special_beam_row.
 */
#include "UserBeamList.h"

#include "MessageText.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "UserLists.h"

#include <cmath>

SpecialBeamFields split_special_beam_line(const QString& line)
{
    SpecialBeamFields f;
    QString rest = line;
    for (int i = 0; i < 10; ++i) {
        // A field counts only if its ";" is there: in "1;X;Y" the first two fields are "1" and
        // "X", while the unterminated "Y" is dropped and the rest stay empty. Position 1 means an
        // empty field.
        const int p = rest.indexOf(QLatin1Char(';')) + 1;   // 1-based, 0 when absent
        f[i] = p < 2 ? QString() : rest.left(p - 1);
        if (i < 9 && p > 0)
            rest = rest.mid(p);
    }
    return f;
}

SpecialBeam special_beam_of(const SpecialBeamFields& f)
{
    // The list stores G before the material, the struct the other way round, hence f[3] ahead of
    // f[2]. Fields 0, 7 and 8 are not used.
    return {f[1], f[3], f[2], f[4], f[5], f[6], f[9]};
}

SpecialBeamValuesRead read_special_beam_values(const SpecialBeam& b, int line)
{
    SpecialBeamValuesRead result;
    // The judgement the catalogue program applies before it stores a beam.
    const SpecialBeamJudgement j = judge_special_beam({b.G, b.Wy, b.Wply, b.Iy, b.E});
    if (j.refused) {
        // Named as the special-beam list's headings name them.
        static const char* const names[special_beam_value_count] = {"G", "Wy", "Wply", "Iy", "E"};
        const auto text = [](int n) { return lookup_text(n); };
        result.error = text(1952).arg(special_beam_file).arg(line) + QStringLiteral(": ")
                       + special_beam_refusal(text, QLatin1String(names[int(*j.refused)]), j, message_excerpt(j.text));
        return result;
    }
    SpecialBeamValues& v = result.values;
    // The indexes follow the order in which the texts were handed to the judgement, as does the
    // names table above; all three must change together.
    v.G = j.values[0];
    v.Wy = j.values[1];
    v.Wply = j.values[2];
    v.Iy = j.values[3];
    v.E = j.values[4];
    result.ok = true;
    return result;
}

ElementRow special_beam_row(const SpecialBeam& b, const SpecialBeamPlacement& at, int line)
{
    const SpecialBeamValuesRead read = read_special_beam_values(b, line);
    // Thrown before the row exists, so the caller never receives a partly filled one.
    if (!read.ok)
        throw EConvertError(read.error);
    const double Wy = read.values.Wy;
    const double Iy = read.values.Iy;
    const double G = read.values.G;
    const double Wply = read.values.Wply;
    const double E = read.values.E;
    // These defaults serve konstruk 0 and any value besides 1 and 2: x at 0, height from lage0.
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
    // W01 is added only when the material matches exactly, such as 355 for "S355MC"; otherwise the
    // row has no W01 column.
    static const std::pair<const char*, int> yields[] = {{"S355MC", 355}, {"S235JR", 235}, {"V4A", 240}, {"ALU", 80}};
    for (const auto& [name, fy] : yields)
        if (b.material == QLatin1String(name))
            r.push_back({QStringLiteral("W01"), fy});
    return r;
}
