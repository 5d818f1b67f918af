#pragma once
// Values of one painting of the construction, shared by its blocks.
#include "MemberPass.h"

#include <QString>

class PartContext;

struct PaintFrame {
    PartContext* pc = nullptr;
    int s = 1;          // drawing scale, percent
    double P = 0;       // horizontal scroll, pixels
    int w = 1;          // pen factor
    int G = 0;          // vertical base
    int d = 0;          // height offset
    int k = 0;          // construction kind
    double lage0 = 0;
    double lagex0 = 0;
    double u = 0;       // member profile height, mm
    double ceiling_y = -1;
    double member_length = 0;
    double member_height_default = 0;
    bool portal_ceiling = false;   // SP_UP_DE down
    bool portal_floor = false;     // SP_UP_FB down
    bool force_labels = true;
    int fixing_count = 0;
    int support_elements = 0;
    int palette_state = 0;
    int label_step = 5;
    int last_nx = 0;
    int canvas_width = 0;
    double reach = 0;              // Edit8a, mm
    // The force label reaching furthest right, mm: its x and width, kept
    // here during the loop and written to the store's Edit_x_w05 and
    // Edit_w05 (cleared to 0 before it) once after it.
    int label_x = 0;
    int label_w = 0;
    bool label_moved = false;
    int draw_target = 0;
    std::vector<bool> marks;       // by row index in painting order
    size_t row_index = 0;

    int yb() const { return G + d; }
    int mx() const { return 20 * w; }
};
