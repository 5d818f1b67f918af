/*
 * Picks the catalogue query for a size filter and turns a chosen grid row into a list of named
 * field values. The row is built in two parts, the optional kind fields first and the label,
 * dimensions and position behind them.
 */
#include "BeamBracket.h"

#include "NumberRoutines.h"

QString beam_bracket_query(int size_filter)
{
    switch (size_filter) {
    case 100: return QStringLiteral("select * from TRAGER_10 where Auswahl < 50");
    case 120: return QStringLiteral("select * from TRAGER_10 where Auswahl > 49 and Auswahl <100");
    case 13: return QStringLiteral("select * from TRAGER_10 where Auswahl < 100");
    default: return QString();
    }
}

RowFields beam_bracket_row(const BeamBracketPlacement& p)
{
    // A grid row with too few columns gives empty fields instead of a read past its end.
    const auto cell = [&p](int c) { return c < p.cells.size() ? p.cells[c] : QString(); };
    RowFields row;
    if (p.bracket_kind)
        row = {{"LK", QStringLiteral("AK")}, {"Kurzzeichen", p.short_name}, {"Text02", QStringLiteral("TKO10")}};
    // A wall construction lies in the drawing plane: no turned bracket, and
    // the row sits on the construction level.
    const bool wall = p.construction == 0;
    // For a wall, Y becomes a number parsed from the level, while Y1 further down keeps the typed
    // y.
    const QVariant y = wall ? QVariant(parse_number(p.level)) : QVariant(p.y);
    // Turned brackets read columns 22, 5, 7 and 20 where upright ones read 16, 4, 6 and 17.
    const RowFields fields = {
        {"Text01", p.label},
        {"Bauteil", p.turned ? cell(1) + QStringLiteral(" q") : cell(1)},
        {"Kraft1", cell(p.turned ? 22 : 16)},
        {"Kraft2", cell(23)},
        {"Kraft3", cell(18)},
        {"W02", cell(11)},
        {"W03", cell(12)},
        {"W04", cell(p.turned ? 5 : 4)},
        {"W05", cell(p.turned ? 7 : 6)},
        {"W10", cell(p.turned ? 20 : 17)},
        {"W06", p.turned ? QStringLiteral("1") : QStringLiteral("0")},
        {"W11", cell(19)},
        {"W12", cell(21)},
        {"W19", cell(8)},
        {"XL1", cell(2)},
        {"XL2", cell(3)},
        {"X", p.x},
        {"Y", y},
        {"X1", p.x},
        {"Y1", p.y},
        {"Richtung", wall ? QStringLiteral("0") : (p.turned ? QStringLiteral("1") : QStringLiteral("0"))},
        {"W26", p.status},
    };
    row.insert(row.end(), fields.begin(), fields.end());
    return row;
}
