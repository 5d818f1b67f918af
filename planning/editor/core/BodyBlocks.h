#pragma once
// Positions and extents the painting derives for the building body, support
// elements, rectangular ducts and pipes: plain arithmetic over the values of
// one paint, so that every rule can be checked without windows.
#include <QString>

// The canvas mapping of one paint.
struct BodyMap {
    int s = 100;      // drawing scale, percent (pixels per 100 mm)
    double P = 0;     // horizontal scroll, pixels
    int G = 0;        // vertical base, pixels
    int d = 0;        // height offset, pixels
    int k = 0;        // construction kind: 0 wall, 1 ceiling, 2 floor
    double u = 0;     // rail height, mm
};

// ---------------------------------------------------------------- support element

struct SupportElementPlace {
    int xi = 0;         // x along the member, mm
    double y = 0;       // screen y, pixels (not yet truncated)
    double length = 0;  // drawn length, mm: at least 100
};
// q the truncated direction; pipe_diameter the outer diameter (mm) of the
// pipe chosen for the pipe-clamp construction, used by direction 10.
SupportElementPlace support_element_place(const BodyMap& m, int q, double X, double Y, double XL1, double lagex0,
                                          double pipe_diameter);

// ---------------------------------------------------------------- building body

// True for the rows whose level W04 is a depth below the floor, false for
// a height above it. Unknown designations count as heights.
bool body_level_is_depth(const QString& bauteil);
// The screen y of a building-body row's reference line; h0 is the member
// height above the floor (mm).
double body_reference_y(const BodyMap& m, bool depth, double level, double h0);
// Length (mm) of a ceiling or floor slab: the canvas width or up to the
// right wall, from the left wall, at least the member's length.
double slab_length(int canvas_width_px, int s, double right_wall_x, double left_wall_x, double member_length);

// ---------------------------------------------------------------- rectangular duct

// A duct's numbers count only when positive.
double positive_or_zero(double v);
// The screen y of a duct: on the member line, or on the rail's upper side
// for a duct standing on the rail (direction 1).
double duct_y(const BodyMap& m, int dir);
// The distance below the rail, at least the insulation for a hanging duct.
double duct_distance(int dir, double insulation, double distance);
// The extent (mm) written back: below the member line for direction 0,
// above it for direction 1.
double duct_extent(int dir, double height, double distance, double sheet, double insulation);

// ---------------------------------------------------------------- pipe

// Insulation thickness (mm) from W27, or from W13 as a percentage of the
// diameter (at most 100 mm counted) or, when negative, a thickness.
double pipe_insulation(double D, double W27, double W13);

// Fields and window values the pipe's fastening point depends on.
struct PipePlaceInput {
    double X = 0, X1 = 0, Y1 = 0, Kraft3 = 0, Y = 0;
    int r = 0;                    // truncated direction
    double W15 = 0, W16 = 0, W17 = 0, W18 = 0, W20 = 0;
    double lagex0 = 0;            // mm
    double member_height_default = 0;
    bool portal_ceiling = false;  // frame portal hung from the ceiling
    bool portal_floor = false;    // frame portal standing on the floor
    int ce = 0;                   // ceiling level, mm (portal kinds only)
    int e1 = 0;                   // depth of the first level's beam, mm
    int eb1 = 0;                  // height of the first level, mm
};
struct PipePlace {
    int nx = 0;    // screen x without the left margin
    double y = 0;  // screen y (not yet truncated)
};
PipePlace pipe_place(const BodyMap& m, const PipePlaceInput& in);
