#include "BracketBlocks.h"

#include "SysUtils.h"

#include <cmath>

using F = ElementField;

double field_value(const EditorRow& row, ElementField f, double fallback)
{
    const double v = row.num(f);
    return v > 0 ? v : fallback;
}

int whole_field_value(const EditorRow& row, ElementField f, int fallback)
{
    const double v = row.num(f);
    return v > 0 ? round_half_even(v) : fallback;
}

MemberExtents strut_extents(int k, int direction, double L)
{
    if (k != 0)
        return {};
    if (direction == 0 || direction == 1)
        return {1.5 * L, std::nullopt};
    if (direction == 2 || direction == 3)
        return {std::nullopt, 1.5 * L};
    return {};
}

MemberExtents threaded_rod_extents(int direction, double L)
{
    if (direction == 1)
        return {1.25 * L, std::nullopt};
    if (direction == 0)
        return {std::nullopt, 1.25 * L};
    return {};
}

MemberExtents support_console_extents(int code, double L)
{
    switch (code) {
    case 10: case 11: case 20: case 21: return {1.5 * L, std::nullopt};
    case 12: case 13: case 22: case 23: return {std::nullopt, 1.5 * L};
    default: return {};
    }
}

MemberExtents cantilever_extents(int k, double L)
{
    switch (k) {
    case 0: return {100.0, 100.0};
    case 1: return {1.25 * L, 100.0};
    case 2: return {100.0, 1.25 * L};
    default: return {};
    }
}

MemberExtents free_support_extents(int direction, double Y, double W02)
{
    double e = std::trunc(Y - W02);
    if (W02 < 0)
        e = -e;
    const double v = 1.5 * e;
    switch (direction) {
    case 0: return {std::nullopt, v};
    case 1: return {v, std::nullopt};
    case 2: case 3: return {v, v};
    default: return {};
    }
}

MemberExtents universal_joint_extents(int direction, double a, double b)
{
    const double e = b > a ? 1.5 * std::sqrt(b * b - a * a) : 0;
    if (direction == 0 || direction == 1)
        return {e, std::nullopt};
    if (direction == 2 || direction == 3)
        return {std::nullopt, e};
    return {};
}

QString wall_holder_rail_key(const QString& name)
{
    static const struct {
        const char* name;
        const char* key;
    } holders[] = {{"WBD 40/22", "40_22"}, {"WBD 40/38", "40_38"}, {"WBD 40/45", "40_45"},
                   {"WBD 50/40", "50_40"}, {"WBD 40/62", "40_62"}, {"WBD 75/65", "75_65"}};
    for (const auto& h : holders)
        if (name == QLatin1String(h.name))
            return QLatin1String(h.key);
    return {};
}

QString cantilever_position_record(int X1, int Y1, int XL1, int direction, const QString& code)
{
    const QString six = QStringLiteral("000000");
    return FormatFloat(six, X1) + QLatin1Char(';') + FormatFloat(six, Y1) + QLatin1Char(';') + FormatFloat(six, XL1) +
           QLatin1Char(';') + FormatFloat(QStringLiteral("00"), direction) + QLatin1Char(';') + code;
}

std::optional<int> frame_bracket_style(int k, const QString& code)
{
    const bool cantilever = code == QLatin1String("TXAK");
    if (!cantilever && code != QLatin1String("TXTKO"))
        return std::nullopt;
    switch (k) {
    case 0: return cantilever ? 10 : 12;
    case 1: return cantilever ? 20 : 22;
    case 2: return cantilever ? 30 : 32;
    default: return std::nullopt;
    }
}

int frame_bracket_record_direction(int k)
{
    return k == 0 ? 0 : k + 1;
}
