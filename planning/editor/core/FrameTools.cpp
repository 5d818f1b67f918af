#include "FrameTools.h"

#include <QStringList>

FrameToolState frame_tool_state(int k, double ceiling, bool wall, bool floor, int parts)
{
    FrameToolState s;
    const bool any = parts > 0;
    const bool vertical_base = (k == 1 && ceiling > 0) || (k == 2 && floor);
    if (k == 0 && wall) {
        s.tools = any ? std::array<int, kFrameTools>{1, 0, 0, 0, 0, 1, 1, 0}
                      : std::array<int, kFrameTools>{1, 1, 1, 0, 0, 1, 1, 0};
        s.disable_wall_holder_and_rail = any;
    } else if (k == 0) {
        s.tools = {1, 0, 0, 0, 0, 0, 0, 0};
    } else if (vertical_base) {
        s.tools = any ? std::array<int, kFrameTools>{1, 1, 0, 1, 1, 0, 1, 1}
                      : std::array<int, kFrameTools>{1, 0, 1, 0, 0, 1, 1, 0};
        s.disable_vertical_supports = any;
    } else if (k == 1 || k == 2) {
        s.tools = {0, 0, 0, 0, 0, 0, 0, 0};
    }
    return s;
}

bool capacity_symbol_shown(const std::vector<std::pair<QString, QString>>& rows, bool fire_case)
{
    // Frame-system beam profiles and the first steel-support type of the
    // catalogue, by their designation prefix.
    static const QStringList frame_prefixes = {QStringLiteral("TP T "), QStringLiteral("STA T")};
    bool shown = false;
    for (const auto& [lk, bauteil] : rows) {
        if (lk == QLatin1String("NC7"))
            shown = true;
        else if (lk == QLatin1String("STF") && frame_prefixes.contains(bauteil.left(5)))
            shown = false;
        else if (lk == QLatin1String("1025"))
            shown = false;
    }
    return shown && !fire_case;
}
