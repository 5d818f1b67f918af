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

// Place of the editor window beside the workbench, below the main window's
// caption and tool bar (main_tag pixels high).
struct EditorBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
EditorBounds editor_bounds(int work_width, int work_height, int main_tag);

// The metre ruler under the canvas: a tick every 100 mm (scale pixels), the
// labels 0 to 5, 10 to 50, 75 and 100 m, the unit text at width - 30.
struct RulerLabel {
    int e = 0;      // pixel of the metre
    int x = 0;      // left edge of its text
    QString text;
    bool operator==(const RulerLabel&) const = default;
};
struct RulerLayout {
    int base_from = 0;   // base line at y 5
    int base_to = 0;
    std::vector<int> ticks;
    std::vector<RulerLabel> labels;
    int unit_x = 0;      // "x[m]"
    bool operator==(const RulerLayout&) const = default;
};
// width of the ruler, horizontal scroll p and scale s (pixels per 100 mm);
// portal: the ruler counts from model x = -500 mm.
RulerLayout ruler_layout(int width, int scroll, int scale, bool portal);

// Canvas height after dragging the ruler by y pixels; at least 100.
int ruler_drag_height(int canvas_height, int y);

// Range and steps of the vertical scroll bar for scale s and the extents
// above (e4) and below (e5) the member line, mm.
struct ScrollRange {
    int min = 0;
    int max = 0;
    int large = 0;
    int small = 0;
};
ScrollRange vertical_scroll_range(int scale, double e4, double e5);
