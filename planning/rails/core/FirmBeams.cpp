/*
 * Builds the element row for one of the firm's beams and supplies what the form needs around it:
 * the kinds that block it, its height and a proposed length. Catalogue values pass through as
 * text, while typed position and length become numbers.
 */
#include "FirmBeams.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <QStringList>

QStringList firm_beam_blocking_kinds()
{
    return {QStringLiteral("AK"), QStringLiteral("MS"), QStringLiteral("NC"), QStringLiteral("NC7"),
            QStringLiteral("SOT"), QStringLiteral("STF")};
}

int firm_beam_height(const QString& profile)
{
    if (profile == firm_beam_large)
        return 120;
    if (profile == firm_beam_small)
        return 100;
    return 0;
}

QString firm_beam_length_proposal(const QString& leftWall, const QString& rightWall)
{
    // Blank or unreadable wall positions count as 0. Walls at 200 and 1700 propose "1500"; two
    // blank fields give a difference of 0 and so "1000".
    const int d = StrToIntDef(rightWall.trimmed().isEmpty() ? QStringLiteral("0") : rightWall, 0) -
                  StrToIntDef(leftWall.trimmed().isEmpty() ? QStringLiteral("0") : leftWall, 0);
    return d > 0 ? FormatFloat(QStringLiteral("0"), d) : QStringLiteral("1000");
}

ElementRow firm_beam_row(const FirmBeamRow& b, const FirmBeamInput& in)
{
    const double x = parse_number(in.x);
    const double y = StrToFloat(in.lage0);
    // Without a special construction the second point equals the first; konstruk 1 ties it to
    // lagex0 and the ceiling height, konstruk 2 to lagex0 at height 0.
    QVariant x1 = x, y1 = in.lage0;
    if (in.konstruk == 1) {
        x1 = in.lagex0;
        y1 = in.ceilingY;
    } else if (in.konstruk == 2) {
        x1 = in.lagex0;
        y1 = 0;
    }
    const bool vertical = in.orientation == 1;
    // A vertical beam is written with its z-axis values in W10 and W11, a horizontal one with its
    // y-axis values. XL1 is the typed length in mm divided by 1000.
    return ElementRow{
        {QStringLiteral("Kurzzeichen"), QStringLiteral("Träger")},
        {QStringLiteral("Text01"), in.label},
        {QStringLiteral("Bauteil"), b.profile},
        {QStringLiteral("LK"), firm_beam_kind},
        {QStringLiteral("W08"), 1},
        {QStringLiteral("X"), x},
        {QStringLiteral("Y"), y},
        {QStringLiteral("X1"), x1},
        {QStringLiteral("Y1"), y1},
        {QStringLiteral("Richtung"), vertical ? 1 : 0},
        {QStringLiteral("XL1"), parse_number(in.length) / 1000},
        {QStringLiteral("W01"), 0},
        {QStringLiteral("XL2"), firm_beam_height(b.profile)},
        {QStringLiteral("W10"), vertical ? b.Wz : b.Wy},
        {QStringLiteral("W11"), vertical ? b.Iz : b.Iy},
        {QStringLiteral("W12"), b.G},
        {QStringLiteral("W22"), in.fireCase ? 1 : 0},
    };
}
