#pragma once
// The editor's arithmetic: the canvas mapping between model millimetres and
// canvas pixels, the automatic drawing scale, the pointer read-outs, the
// positions a click hands on, and the range marking. Plain functions; the
// window reads its controls, calls them and writes the results back.
#include <QString>

#include <vector>

// ------------------------------------------------------------ canvas mapping

// Standard screen x of a model x (mm) without the left margin:
// trunc(xi * s / 100 - P + 0.5) with xi * s / 100 in integer arithmetic.
int screen_x(int xi, int scale, double scroll);
// The left margin of every drawing: 20 pixels times the pen factor.
inline int margin_x(int pen_factor) { return 20 * pen_factor; }
// Screen y of a height above the floor on a wall construction: the member
// line lies at G + d, the floor lage0 * s / 100 below it.
int wall_screen_y(int base, int offset, double lage0, double height, int scale);
// Screen y of a height on a vertical construction.
int vertical_screen_y(int base, int offset, double height, int scale);
// Screen x of the vertical member (no rounding term).
int vertical_member_x(int pen_factor, double lagex0, int scale, double scroll);

// ------------------------------------------------------------ automatic scale

struct AutoScaleInput {
    double t = 0;          // member end, mm
    double h = 80;         // extent above the member line, mm
    double l = 80;         // extent below, mm
    double g = 0;          // X of the last row, mm
    int k = 0;             // construction kind 0, 1, 2
    int canvas_width = 0;  // pixels
    int canvas_height = 0;
    double ceiling_y = 0;  // Edit3 of the environment form
    double lagex0 = 0;
    double extra_width = 0;  // Edit8a of the editor
    bool portal = false;       // SP_UP_DE or SP_UP_FB down
    bool portal_floor = false; // SP_UP_FB down
    int post_height = 0;       // Edit4 of the portal form
    int portal_k = 0;          // portal_K of the workbench
    int span = 0;              // Edit5 of the portal form
};

struct AutoScaleResult {
    int scale = 1;       // percent, the new Edit1 of the workbench
    double h = 0;        // extents as the base and the print layout use them
    double l = 0;
    double edit4 = 0;    // written to Edit4, Edit5, Edit6 of the editor
    double edit5 = 0;
    double edit6 = 0;
    double lp = 0;       // print extents: the measured l and h, or the portal fit
    double hp = 0;
    bool portal_fit = false;
};

AutoScaleResult auto_scale(const AutoScaleInput& in);

// Vertical base of a fitted drawing: trunc((h + 40) * s / 100), for a portal
// hung from the ceiling trunc((h - 250) * s / 100).
int fitted_base(double h, int scale, bool portal_from_ceiling);

// ------------------------------------------------------------ print layout

struct PrintLayoutInput {
    int image_width = 0;   // pixels of the report image
    int image_height = 0;
    int w = 1;             // pen factor
    int k = 0;
    double t = 0, h = 0, lp = 0, hp = 0;
    double ceiling_y = 0, lagex0 = 0, extra_width = 0;
    int label_width = 0;   // Edit_w05 of the store
};
struct PrintLayoutResult {
    int scale = 1;
    int base = 0;
};
PrintLayoutResult print_layout(PrintLayoutInput in);

// ------------------------------------------------------------ pointer and click

// The x read-out in metres before formatting: (X + 0.5 + P - 20) / 10 / s,
// 0 when negative, plus 0.5 on the portal kinds.
double pointer_x_m(int X, double scroll, int scale, bool portal);
// The y read-out in metres (already negated as shown).
double pointer_y_m(int Y, int panel_height, int base, int scale, int lage0);
// "0.0" followed by "0": two decimals shown, the second always 0.
QString readout_text(double metres);
// Ruler marker: the pointer x snapped to whole scale steps (100 mm).
int ruler_marker(int X, int scale, double scroll);
// xg: the pointer's x rounded to 100 mm from the ruler marker.
int snapped_x_mm(double marker, int scale);
// Raw click position in mm: (X + P - 20) * 100 / S, not snapped.
double raw_click_mm(int X, double scroll, int scale);

// Range marking: which of the x values lie strictly between start and end.
std::vector<bool> marks_in_range(const std::vector<double>& xs, double start, double end);

// ------------------------------------------------------------ small readings

// Label angle of a distributed load from its code 0..4.
int distributed_load_angle(int code);
// Level of a distributed load: W01, raised onto the rail for a standing
// load, lage0 when still 0.
double distributed_load_level(double w01, int direction, double lage0, double rail_height);
// Profile height of a mounting rail from its catalogue designation
// ("... 40x45x3,00 ..."); twice the height for a double rail; 0 when unknown.
int rail_profile_height(const QString& designation);

// Angle bracket of the catalogue name "WK a/b": the drawing's size key
// ("100", "300200" ...), the extent beside the member (mm) and the bracket
// height that counts as the member's length; an empty key for another name.
struct AngleBracketSize {
    QString key;
    int extent = 0;
    int height = 0;
};
AngleBracketSize angle_bracket_size(const QString& name);
