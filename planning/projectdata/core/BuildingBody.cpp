/*
 * Decides whether a new building element may be placed and turns an element into the values of its
 * table row. The table in kinds() ties codes 50 to 56 to names and symbols, and the other
 * functions look codes up there. check returns a single Refusal, which refusal_texts turns into
 * text numbers. element_row does no checking of its own, so check has to come first.
 */
#include "BuildingBody.h"

#include <algorithm>
#include <cmath>
#include <QStringList>

namespace building_body {

const std::vector<BuildingKind>& kinds()
{
    // Built once and kept for the program's run, so the references handed out by kind_of stay
    // valid.
    static const std::vector<BuildingKind> k{
        {50, 0, QStringLiteral("Wand links"), QStringLiteral("WaL"), 280},
        {51, 1, QStringLiteral("Wand rechts"), QStringLiteral("WaR"), 280},
        {52, 2, QStringLiteral("Decke"), QStringLiteral("WaD"), 59},
        {53, 3, QStringLiteral("Fussboden"), QStringLiteral("WaF"), 103},
        {54, 4, QStringLiteral("Sockel-F"), QString(), 234},
        {55, 5, QStringLiteral("Sockel-D"), QString(), 234},
        {56, 6, QStringLiteral("Sockel-T"), QString(), 234},
    };
    return k;
}

const BuildingKind& kind_of(int code)
{
    for (const BuildingKind& k : kinds())
        if (k.code == code)
            return k;
    // The fallback is whatever stands first in the table, so "Wand links" has to keep that place.
    return kinds().front();
}

bool is_plinth(const BuildingKind& kind)
{
    // Relies on the plinths having the highest codes; a new kind above 56 would count as a plinth
    // too.
    return kind.code >= 54;
}

namespace {

// Left wall, ceiling and floor are placed at 0 whatever was entered. Other kinds lose their
// fraction: 1250.9 becomes 1250.
int whole_x(const NewElement& e)
{
    const BuildingKind& k = kind_of(e.code);
    if (k.code == 50 || k.code == 52 || k.code == 53)
        return 0;
    return int(std::trunc(e.x));
}

}

// Only rows of the same kind are compared, so a Sockel-F never collides with a Sockel-D. An
// existing wall ends the check at once; the other findings can be overwritten by later ones, so
// the order of the tests sets their priority.
Refusal check(const NewElement& e, const std::vector<ExistingElement>& existing)
{
    const BuildingKind& kind = kind_of(e.code);
    const int x = whole_x(e);
    Refusal refusal = Refusal::None;
    for (const ExistingElement& row : existing) {
        if (row.LK != QLatin1String("WD") || row.Bauteil != kind.name)
            continue;
        if (kind.code == 50 || kind.code == 51)
            return Refusal::WallExists;
        // For plinths the closed intervals are compared: with an existing one at X 1000, a new one
        // at 600 is refused with width 400 but not with 399.
        if (kind.code == 52)
            refusal = Refusal::CeilingExists;
        else if (kind.code == 53)
            refusal = Refusal::FloorExists;
        else if (x + e.width >= row.X && x <= row.X + row.W03)   // touching counts
            refusal = Refusal::PlinthOverlaps;
    }
    // Placed after the loop so that a count of 3 takes precedence over an overlap.
    if (is_plinth(kind) && e.plinthCount == 3)
        refusal = Refusal::ThreePlinths;
    // A room has no width with its right wall on or left of its left wall.
    if (kind.code == 51 && !right_of_left_wall(x, existing))
        refusal = Refusal::RightWallNotRight;
    return refusal;
}

bool right_of_left_wall(double x, const std::vector<ExistingElement>& existing)
{
    double left = 0.0;
    for (const ExistingElement& row : existing)
        if (row.LK == QLatin1String("WD") && row.Bauteil == QLatin1String("Wand links"))
            left = row.X;
    return x > left;
}

std::vector<int> refusal_texts(Refusal refusal)
{
    switch (refusal) {
    case Refusal::WallExists: return {280, 372};
    case Refusal::PlinthOverlaps: return {234, 372};
    case Refusal::ThreePlinths: return {389};
    case Refusal::FloorExists: return {390};
    case Refusal::CeilingExists: return {391};
    case Refusal::RightWallNotRight: return {1643};
    case Refusal::None: break;
    }
    return {};
}

ElementRow element_row(const NewElement& e)
{
    const BuildingKind& kind = kind_of(e.code);
    ElementRow r;
    r.Bauteil = kind.name;
    r.Kurzzeichen = kind.symbol;
    r.X = whole_x(e);
    r.edit2 = e.y;
    // Columns not set in a branch stay without a value: W02 and W03 are filled for plinths only,
    // and W04 stays empty for the right wall. A ceiling entered at 10 is raised to 25 in edit2, Y1
    // and W04 alike.
    switch (kind.code) {
    case 50:
        r.W04 = 0.0;
        break;
    case 51:
        r.X1 = r.X;
        break;
    case 52:
        r.edit2 = std::max(e.y, min_ceiling_y);
        r.Y1 = r.edit2;
        r.W04 = r.edit2;
        break;
    case 53:
        r.edit2 = 0.0;
        r.W04 = 0.0;
        break;
    default:
        // X1 keeps the fraction that X has lost: 1250.9 gives X 1250 and X1 1250.9.
        r.X1 = e.x;
        r.Y1 = e.y;
        r.W02 = e.height;
        r.W03 = e.width;
        r.W04 = e.y;
        break;
    }
    return r;
}

PreviewBox preview_box(double widthB, double heightH, double scale)
{
    // Scale is a percentage and fractions are cut off: 350 at scale 15 gives 52 pixels.
    return {int(std::trunc(widthB * scale / 100)), int(std::trunc(heightH * scale / 100))};
}

std::optional<int> construction_kind_code(const QString& downButton)
{
    // The position in this list is the stored code, so entries must not be reordered and new ones
    // belong at the end.
    static const QStringList order{QStringLiteral("SP_LRW"), QStringLiteral("SP_LW"), QStringLiteral("SP_DEFB"),
                                   QStringLiteral("SP_DE"), QStringLiteral("SP_FB"), QStringLiteral("SP_DE_AN"),
                                   QStringLiteral("SP_UP_DE"), QStringLiteral("SP_UP_FB")};
    const int i = order.indexOf(downButton);
    if (i < 0)
        return std::nullopt;
    return i;
}

}
