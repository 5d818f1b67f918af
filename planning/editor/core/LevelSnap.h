#pragma once
// Heights of loads on frame portals snap to the portal's levels while the
// pointer is near one of them.
#include <optional>

struct PortalLevels {
    int height[3] = {0, 0, 0};           // mm
    bool active[3] = {false, false, false};
};

// A distributed load: the value for the load's level edit (mm), or none
// when the pointer height y (mm, from the floor) is near no active level.
// raised: the load lies on the profile; then each level moves by the
// profile height (80 or 100 mm) toward the load.
std::optional<int> snap_distributed_load(const PortalLevels& levels, double y, int ceiling_y, bool from_ceiling,
                                         bool raised, bool profile80);

// A point load: offset o below the profile (0, -20 for the 80 mm profile)
// when it pulls upward or hangs turned, otherwise 90 mm.
std::optional<int> snap_point_load(const PortalLevels& levels, double y, int ceiling_y, bool from_ceiling, bool upward,
                                   bool profile80);
