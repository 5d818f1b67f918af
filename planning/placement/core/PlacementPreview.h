#pragma once
// Where the previews of the threaded rod, the support bracket and the
// universal joint find their support, how long the strut or rod becomes
// and where the preview box sits on the canvas. Plain numbers in and out;
// the forms read the building environment from their controls. Lengths in
// mm, canvas values in pixels (a length v mm spans v × scale / 100 px).
#include <array>
#include <optional>

// A plinth or beam of the building environment.
struct PreviewPlinth {
    char kind = '0';   // 'F' on the floor, 'D' at the ceiling, 'T' beam; other: none
    double x = 0;      // left x
    double B = 0;      // width
    double H = 0;      // height
    double Y = 0;      // level
};
using PreviewPlinths = std::array<PreviewPlinth, 3>;

struct PreviewBox {
    int left = 0, top = 0, width = 0, height = 0;
};

// ---------------------------------------------------------------- threaded rod

// Distance from the member up to the ceiling shown for a hanging rod.
double rod_ceiling_distance(double ceilingY, double lage0);
struct RodPreview {
    double length = 0;  // drawn rod length (Edit8)
    PreviewBox box;
    int drawX = 0, drawY = 0;
};
// A hanging rod at canvas x curx (px, 20 px margin included) under the
// distance I to the ceiling: shortened by a ceiling plinth or a beam above
// the member under the pointer and by the rail profile height.
RodPreview hanging_rod_preview(double I, double lage0, double railHeight, double scale, int curx, int baseY,
                               const PreviewPlinths& plinths);

// Length of a support element at canvas pixel u (pointer incl. scroll) from
// the ceiling (orientation 0: distance d shortened by a ceiling plinth or
// ended by a beam above, less the rail profile g) or from the floor
// (orientation 2: shortened by a floor plinth or ended by a beam below).
double support_element_length(int orientation, double d, double lage0, double g, double scale, double u,
                              const PreviewPlinths& plinths);

// ---------------------------------------------------------------- support bracket

struct SupportBracketScene {
    double scale = 100;       // M, percent
    int scroll = 0;           // p, px
    int Hc = 0, Yc = 0;       // vertical offset terms of the canvas picture, px
    double y0 = 0;            // element height
    double rail = 0;          // r, rail profile height
    double rightWall = 0, ceiling = 0, floor = 0;
    PreviewPlinths plinths;
};
struct SupportBracketPreview {
    bool wallReached = false;  // x at or beyond the right wall (codes 21, 23): x snaps to it, nothing else
    double leg = 0;            // d
    int strutLength = 0;       // √(2 d²), whole mm
    PreviewBox box;
    int anchorX = 0, anchorY = 0;
    double drawnLength = 0;    // mm
    bool drawAlways = true;    // else only while the pointer x is above 0
};
// The leg a 45° strut of code R (20..23, 10..13) reaches from the bracket
// at x (mm) and canvas x cx (px incl. the 20 px margin).
double support_bracket_leg(const SupportBracketScene& s, int R, double x, int cx);
SupportBracketPreview support_bracket_preview(const SupportBracketScene& s, int R, double x, int cx);

// ---------------------------------------------------------------- universal joint

struct JointScene {
    double scale = 100;   // s, percent
    int scroll = 0;       // p, px
    int konstruk = 0;
    int base = 0;         // Panel15 + Panel12 − 200, px
    double XR = 0;        // right reference (right wall, or lagex0 on ceiling and floor constructions)
    double ceiling = 0, floor = 0, e0 = 0, rail = 0, lagex0 = 0;
    PreviewPlinths plinths;
};
struct JointPreview {
    bool room = true;        // false: a horizontal case without room; the outputs below are unset
    double leg = 0;          // d (Edit4)
    double length = 0;       // L, whole mm after the round trip through Edit7
    double lengthRaw = 0;    // Lb, before rounding
    double drawnLeg = 0;     // d'
    std::optional<double> ceilingEdit;  // Edit2 on ceiling/floor constructions (horizontal cases)
    PreviewBox box;
    int x0 = 0, y0 = 0;
};
// The y in mm of a joint whose end sits on the building: on a ceiling or
// floor construction (konstruk 1 or more) the cases 0 and 1 end at the
// ceiling, 2 and 3 on the floor (y 0). Empty where the y is the joint's own.
std::optional<double> joint_building_y(const JointScene& s, int orientation);
// Case 0..7 (the form orientation), joint x in mm and its canvas x (curx)
// at the strut angle alpha in degrees.
JointPreview joint_preview(const JointScene& s, int orientation, double x, int curx, double alpha);
