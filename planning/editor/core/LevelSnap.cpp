/*
 * Both functions test the pointer height against the active levels and return the snapped height
 * from the floor. For ceiling loads they mirror y into a distance from the ceiling and mirror the
 * result back. Where windows overlap, the level with the highest index wins.
 */
#include "LevelSnap.h"

std::optional<int> snap_distributed_load(const PortalLevels& levels, double y, int ceiling_y, bool from_ceiling,
                                         bool raised, bool profile80)
{
    if (from_ceiling)
        y = ceiling_y - y;
    const int shift = raised ? (profile80 ? 80 : 100) : 0;
    std::optional<int> value;
    for (int i = 0; i < 3; ++i) {
        if (!levels.active[i])
            continue;
        const int e = levels.height[i] + (from_ceiling ? shift : -shift);
        // With a level at 2000 and a shift of 100 from the floor, e is 1900 and heights between
        // 1799 and 2101 snap to it.
        if (e - 101 < y && y < e + 201)
            value = from_ceiling ? ceiling_y - e : e;
    }
    return value;
}

std::optional<int> snap_point_load(const PortalLevels& levels, double y, int ceiling_y, bool from_ceiling, bool upward,
                                   bool profile80)
{
    if (from_ceiling)
        y = ceiling_y - y;
    const int o = upward ? (profile80 ? -20 : 0) : 90;
    std::optional<int> value;
    for (int i = 0; i < 3; ++i) {
        if (!levels.active[i])
            continue;
        const int e = levels.height[i];
        if (from_ceiling) {
            if (e - 101 < y && y < e + 50)
                value = ceiling_y - e;
            else if (e + 50 < y && y < e + 201)
                value = ceiling_y - (e + 50) - o;
        } else {
            // The upper window snaps to the level itself, the lower one below the profile: level
            // 1000, y 900 and o 90 give 860.
            if (e - 50 < y && y < e + 101)
                value = e;
            else if (e - 201 < y && y < e - 50)
                value = e - 50 - o;
        }
    }
    return value;
}
