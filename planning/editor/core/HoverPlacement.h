#pragma once
// Where the floating hover picture of a placement dialog sits beside the
// pointer, by the orientation the dialog shows. base and top0 are the
// pointer's position on screen, W and H the picture's size (pixels).
#include <optional>

struct HoverSpot {
    int left = 0;
    int top = 0;
};

// Angle bracket: orientations 0 to 3 put the picture at a corner of the
// pointer; 4 and 5 are 0 and 1 of a bracket pair, centred on it vertically.
std::optional<HoverSpot> angle_bracket_hover(int base, int top0, int orientation, int W, int H);
// Strut of section height A (mm) at scale s: the picture's size, its place
// (0 up right, 1 up left, 2 down right, 3 down left of the pointer) and the
// point the strut is drawn from inside it.
struct StrutHover {
    HoverSpot spot;
    int W = 0, H = 0;
    int draw_x = 0, draw_y = 0;
};
std::optional<StrutHover> strut_hover(int base, int top0, int orientation, double A, double s);
// Pipe: 0 above, 1 below, 2 left of and 3 right of the pointer.
std::optional<HoverSpot> pipe_hover(int base, int top0, int orientation, int W, int H);

// A symbol drawn into the hover picture: the picture's size and place and
// the anchor and orientation (or style) the drawing routine is called with.
struct SymbolHover {
    HoverSpot spot;
    int W = 0, H = 0;
    int draw_x = 0, draw_y = 0;
    int orientation = 0;
};
// Cantilever bracket of height A and arm length (mm) at scale s. On a wall
// kind (k 0) the bracket always points right; on a ceiling or floor kind
// the dialog's orientation 0 to 3 turns it, 1 and 3 standing upright.
std::optional<SymbolHover> cantilever_hover(int base, int top0, int k, int orientation, double A, double length,
                                            double s);
// Frame-system beam profile of the given height and length (mm) at scale
// s: lying on a wall kind, hanging (k 1) or standing (k 2). orientation
// holds the drawing style.
std::optional<SymbolHover> frame_beam_hover(int base, int top0, int k, double height, double length, double s);
