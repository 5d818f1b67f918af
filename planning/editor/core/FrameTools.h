#pragma once
// What the editor's timers decide from the construction as drawn: which
// frame-system tools of the palette can be used, and whether the point
// bearing capacity symbol is shown.
#include <QString>

#include <array>
#include <utility>
#include <vector>

// Frame-system palette buttons in this order: beam profile, cantilever
// bracket, beam bracket, two end adapters, end adapter, wall-bracket holder,
// rail adapter. 1 enabled, 0 disabled, -1 unchanged.
constexpr int kFrameTools = 8;
struct FrameToolState {
    std::array<int, kFrameTools> tools{-1, -1, -1, -1, -1, -1, -1, -1};
    bool disable_wall_holder_and_rail = false;  // wall construction with frame parts
    bool disable_vertical_supports = false;     // ceiling or floor construction with frame parts
};

// k construction kind, ceiling thickness c, left wall / floor drawn, n frame
// parts collected by the last paint.
FrameToolState frame_tool_state(int k, double ceiling, bool wall, bool floor, int parts);

// The capacity symbol shows for a construction whose last member row in
// query order is a mounting rail of the NC7 kind (LK, Bauteil per row).
bool capacity_symbol_shown(const std::vector<std::pair<QString, QString>>& rows, bool fire_case);
