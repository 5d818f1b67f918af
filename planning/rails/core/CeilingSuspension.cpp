/*
 * Turns three typed dimensions and two catalogue rows into the element rows of a rail hung from a
 * ceiling on two rods. check_suspension parses the texts and judges heights and length separately,
 * so each input can be marked by itself. suspension_rows then relies on the numbers in that result
 * without testing them again, so it must be called only when valid() is true.
 */
#include "CeilingSuspension.h"

#include "SysUtils.h"

#include <cmath>

namespace {

bool whole(const QString& text, int& value)
{
    bool ok = false;
    // Spaces around the number are accepted, but a decimal such as 12.5 is refused; a refused text
    // leaves value at 0.
    value = text.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

SuspensionCheck check_suspension(const SuspensionInput& in, double railH)
{
    SuspensionCheck c;
    // The fraction is dropped, so a rail of 41.5 counts as 41 in the height check and in the rod
    // length.
    c.H = int(std::trunc(railH));
    const bool heights = whole(in.ceiling, c.hc) && whole(in.rail, c.hr);
    // The ceiling must leave at least 5 mm above the rail and lie at most 3000 mm above its
    // underside. With hr 2000 and H 41, hc may run from 2046 to 5000.
    c.heightsValid = heights && c.hr + c.H + 5 <= c.hc && c.hc <= c.hr + 3000;
    c.lengthValid = whole(in.length, c.L) && c.L >= 150 && c.L <= 6000;
    return c;
}

std::vector<ElementRow> suspension_rows(const SuspensionCheck& c, const SuspensionInput& in,
                                        const RodCatalogueRow& rod, const RailCatalogueRow& rail)
{
    std::vector<ElementRow> rows;
    rows.push_back({
        {QStringLiteral("LK"), QStringLiteral("WD")},
        {QStringLiteral("Text01"), QString()},
        {QStringLiteral("Bauteil"), QStringLiteral("Decke")},
        {QStringLiteral("X"), 0},
        {QStringLiteral("Y"), 0},
        {QStringLiteral("W04"), c.hc},
        {QStringLiteral("X1"), 0},
        {QStringLiteral("Y1"), c.hc},
        {QStringLiteral("Kurzzeichen"), QStringLiteral("WaD")},
        {QStringLiteral("W06"), 0},
    });
    // One rod sits 50 mm in from each end, at 50 and 1950 for L 2000; the minimum length of 150
    // keeps them apart, at 50 and 100. The rod length XL1 is what remains above the rail: hc 3000,
    // hr 2500 and H 41 give 459 mm.
    for (int x : {50, c.L - 50}) {
        rows.push_back({
            {QStringLiteral("W24"), c.hr},
            {QStringLiteral("W22"), 0},
            {QStringLiteral("Kurzzeichen"), in.rodName},
            {QStringLiteral("Text01"), QString()},
            {QStringLiteral("Bauteil"), rod.designation},
            {QStringLiteral("LK"), QStringLiteral("GW")},
            {QStringLiteral("X"), x},
            {QStringLiteral("Y"), 160},
            {QStringLiteral("X1"), x},
            // The element line height, by then equal to the rail height.
            {QStringLiteral("Y1"), c.hr},
            {QStringLiteral("Richtung"), 0},
            {QStringLiteral("XL1"), c.hc - c.hr - c.H},
            {QStringLiteral("W01"), rod.Wy},
            {QStringLiteral("W02"), rod.Iy},
            {QStringLiteral("W03"), rod.G},
            {QStringLiteral("W05"), rod.Fzul},
            {QStringLiteral("W11"), rod.F30},
            {QStringLiteral("W12"), rod.F60},
            {QStringLiteral("W13"), rod.F90},
            {QStringLiteral("W14"), rod.F120},
        });
    }
    // Units differ from the rod rows: XL1 is in metres here, so L 2000 is written as 2, and W19 is
    // the length in metres times G. XL2 takes the catalogue height with its fraction, not the
    // truncated H.
    rows.push_back({
        {QStringLiteral("W01"), 0},
        {QStringLiteral("W24"), c.hr},
        {QStringLiteral("W22"), 0},
        {QStringLiteral("W25"), 0},
        {QStringLiteral("Kurzzeichen"), in.railName},
        {QStringLiteral("Text01"), QString()},
        {QStringLiteral("Bauteil"), rail.designation},
        {QStringLiteral("LK"), rail_kind},
        {QStringLiteral("X1"), 0},
        {QStringLiteral("Y1"), c.hr},
        {QStringLiteral("X"), 0},
        {QStringLiteral("Y"), c.hr},
        {QStringLiteral("Richtung"), 0},
        {QStringLiteral("XL1"), c.L / 1000.0},
        {QStringLiteral("XL2"), rail.H},
        {QStringLiteral("W10"), rail.Wy},
        {QStringLiteral("W11"), rail.Iy},
        {QStringLiteral("W12"), rail.G},
        {QStringLiteral("W21"), 210000},
        {QStringLiteral("W27"), rail.articleNo},
        {QStringLiteral("W19"), c.L * rail.G / 1000},
        {QStringLiteral("W02"), rail.fy.left(3)},
        // The rail's capacity, centroid distance and area as the rail window
        // writes them: the rail taken over unchanged there changes nothing.
        {QStringLiteral("Kraft1"), rail.Fmax},
        {QStringLiteral("W07"), rail.Yi},
        {QStringLiteral("W08"), rail.A},
    });
    return rows;
}
