/*
 * Computes the geometry and the element row of an inclined support between a rail and a building
 * wall. Angles run round the full circle: the left wall uses those below 90 and above 270, the
 * right wall those between, and on both sides the support rises to the wall in one half and falls
 * in the other. support_forward goes from angle to heights, support_reverse_angle from a building
 * height back to the angle, and the two must use the same offsets to agree. support_step moves the
 * angle through the permitted ranges, and support_row turns the form's texts into columns.
 */
#include "FreeSupport.h"

#include "SysUtils.h"

#include <cmath>

int support_side_code(SupportSide side)
{
    switch (side) {
    case SupportSide::RightWall: return 3;
    case SupportSide::LeftWall: return 2;
    case SupportSide::Floor: return 1;
    default: return 0;
    }
}

namespace {

QString whole(double v)
{
    return FormatFloat(QStringLiteral("0"), v);
}

double tan_deg(int alpha)
{
    return std::tan(alpha * M_PI / 180);
}

int round_deg(double radians)
{
    // Adding a half before truncating rounds correctly only for values from 0 up, which is what
    // the callers pass.
    return int(std::trunc(radians * 180 / M_PI + 0.5));
}

// A whole number from an edit; empty counts as 0 where the form allows it.
int whole_number(const QString& text, bool emptyIsZero = true)
{
    if (emptyIsZero && text.trimmed().isEmpty())
        return 0;
    return StrToInt(text);
}

}  // namespace

SupportForward support_forward(const SupportGeometry& g, int alpha, int x)
{
    SupportForward f;
    if (g.side == SupportSide::LeftWall) {
        f.takeOverVisible = (alpha >= 25 && alpha <= 89) || (alpha >= 271 && alpha <= 335);
        f.angleRed = alpha < 30 || alpha > 330;
        // A rising support starts at the rail's upper side, so t is added. With y0 1000, t 40 and
        // x 500, 45 degrees gives 1540, while 315 gives 500 without t.
        f.buildingY = whole(g.y0 + tan_deg(alpha) * x + (alpha < 90 ? g.t : 0));
        if (alpha < 90)
            f.railY = whole(g.y0 + g.t);
        else if (alpha > 270)
            f.railY = whole(g.y0);
    } else if (g.side == SupportSide::RightWall) {
        // The horizontal distance is measured back from the right wall. The tangent is negative
        // between 90 and 180, so subtracting it raises the joint: d 500 at 135 degrees adds 500.
        const int d = g.rightWallX - x;
        f.angleRed = alpha > 150 && alpha < 210;
        f.buildingY = whole(g.y0 - tan_deg(alpha) * d + (alpha < 180 ? g.t : 0));
        if (alpha > 90 && alpha < 180)
            f.railY = whole(g.y0 + g.t);
        else if (alpha > 180 && alpha < 270)
            f.railY = whole(g.y0);
    }
    return f;
}

int support_reverse_angle(const SupportGeometry& g, int x, int buildingY)
{
    int e = int(std::trunc(double(buildingY) - g.y0));
    if (g.side == SupportSide::LeftWall && x > 0) {
        if (e >= 0) {
            // Takes off the t that support_forward added; a joint less than t above y0 is held at
            // 0 and gives a flat support. With y0 1000, t 40 and x 500, height 1540 leaves 500 and
            // returns 45.
            e = std::max(e - g.t, 0);
            return round_deg(std::atan(double(e) / x));
        }
        return 360 - round_deg(std::atan(double(-e) / x));
    }
    const int gap = g.rightWallX - x;
    if (g.side == SupportSide::RightWall && gap > 0) {
        if (e >= 0) {
            e = std::max(e - g.t, 0);
            return int(std::trunc(180 - std::atan(double(e) / gap) * 180 / M_PI + 0.5));
        }
        // Below y0 the angle is counted on from 180: a drop of 500 over a gap of 500 gives 225.
        return int(std::trunc(std::atan(double(-e) / gap) * 180 / M_PI + 180 + 0.5));
    }
    return 0;
}

SupportStep support_step(SupportSide side, bool forward, int a, int s)
{
    SupportStep r;
    // The tests run in sequence on the changed angle, so their order carries a step across a gap.
    // Forward from 89 by 1 gives 90, which jumps to 270 and steps on to 271; reaching 335 wraps to
    // 25.
    if (side == SupportSide::LeftWall && forward) {
        if (a < 90) a += s;
        if (a >= 90 && a <= 270) a = 270;
        if (a >= 270) a += s;
        if (a >= 335) a = 25;
    } else if (side == SupportSide::LeftWall) {
        if (a < 90) a -= s;
        // Backward from 25 by 1 gives 24, which becomes 336 and is stepped down to 335. The jump
        // from 270 to 89 must come last, or the result would be stepped twice.
        if (a < 25) a = 336;
        if (a >= 271 && a <= 360) a -= s;
        if (a >= 91 && a <= 270) a = 89;
    } else if (side == SupportSide::RightWall && forward) {
        if (a <= 90) a = 90;
        if (a == 90 || a >= 270) r.takeOverVisible = false;
        // The flat zone around 180 is skipped: 155 plus 1 gives 156, which is set to 204 and
        // stepped to 205.
        if (a >= 91 && a <= 155) { a += s; r.takeOverVisible = true; }
        if (a >= 156 && a <= 204) { r.takeOverVisible = false; a = 204; }
        if (a >= 204) { a += s; r.takeOverVisible = true; }
        if (a >= 270) { a = 91; r.takeOverVisible = true; }
    } else if (side == SupportSide::RightWall) {
        if (a <= 91) a = 269;
        if (a <= 90 || a >= 270) r.takeOverVisible = false;
        if (a >= 92 && a <= 155) { a -= s; r.takeOverVisible = true; }
        if (a >= 156 && a <= 204) r.takeOverVisible = false;
        if (a >= 156 && a <= 205) a = 155;
        if (a >= 206) { a -= s; r.takeOverVisible = true; }
        if (a >= 270) { a = 91; r.takeOverVisible = true; }
    }
    r.alpha = a;
    return r;
}

int support_inclination(int a)
{
    // Folds the angle to its slope against the horizontal, 0 to 90: 135, 225 and 315 all give 45.
    if (a <= 90) return a;
    if (a <= 180) return 180 - a;
    if (a <= 270) return a - 180;
    return 360 - a;
}

double support_slenderness(double length, double Yi)
{
    // A rail without a Yi value gives 0 instead of a division by zero; length 1000 with Yi 2 gives
    // 50.
    return Yi == 0 ? 0 : length / (10 * Yi);
}

double support_force_factor(int alpha, int length)
{
    // Guards the division below. At 45 degrees and length 1000 the result is 45 * 6 * 0.05 = 13.5.
    if (length <= 0)
        return 0;
    return (90 - support_inclination(alpha)) * (6000 / length) * 0.05;
}

ElementRow support_row(const SupportInput& in, const SupportRail& rail)
{
    // Every text is converted before the row is built, so a bad number raises an error and yields
    // no row. Only railX and buildingY may be empty and then count as 0.
    const int railX = whole_number(in.railX);
    const int railY = whole_number(in.railY, false);
    const int buildingX = whole_number(in.buildingX, false);
    const int buildingY = whole_number(in.buildingY);
    const int alpha = whole_number(in.alpha, false);
    const int length = whole_number(in.length, false);

    static const char* letters[] = {" V", " Z", " T", " W"};
    const int building = in.buildingJoint;
    // Without a rail joint of its own the rail end takes the building joint's code, but the name
    // gets just one letter. The codes index letters directly and must lie between 0 and 3.
    const int railCode = in.railJoint.value_or(building);
    QString bauteil = QStringLiteral("FDS ") + rail.designation + QLatin1String(letters[building]);
    if (in.railJoint)
        bauteil += QLatin1String(letters[*in.railJoint]);
    // Only an article number of exactly six characters is stored as a number; other lengths, or
    // six characters that are not a number, give 0.
    const double article = rail.articleNo.length() == 6 ? StrToFloatDef(rail.articleNo, 0) : 0;
    const bool bothT = building == jointT && railCode == jointT;

    return ElementRow{
        {QStringLiteral("Kurzzeichen"), in.shortName},
        {QStringLiteral("Text01"), in.label},
        {QStringLiteral("LK"), QStringLiteral("FDS")},
        {QStringLiteral("X1"), railX},
        {QStringLiteral("Y1"), railY},
        {QStringLiteral("X"), railX},
        {QStringLiteral("Y"), railY},
        {QStringLiteral("W01"), buildingX},
        {QStringLiteral("W02"), buildingY},
        {QStringLiteral("Richtung"), support_side_code(in.side)},
        {QStringLiteral("W03"), alpha},
        {QStringLiteral("XL1"), length},
        {QStringLiteral("W04"), building},
        {QStringLiteral("W05"), railCode},
        {QStringLiteral("W06"), article},
        {QStringLiteral("W07"), rail.H},
        {QStringLiteral("Bauteil"), bauteil},
        {QStringLiteral("W08"), rail.Iy},
        {QStringLiteral("W12"), rail.A},
        {QStringLiteral("W11"), rail.EM},
        {QStringLiteral("Kraft1"), bothT ? 4.4 : 2.0},
        {QStringLiteral("W10"), support_force_factor(alpha, length)},
        {QStringLiteral("W13"), support_slenderness(length, rail.Yi)},
    };
}
