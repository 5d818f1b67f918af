/*
 * Turns a pointer position, an orientation and a symbol's dimensions into the pixel spot of the
 * floating picture. The functions share no state and do not call one another. The bracket and pipe
 * functions take a finished picture size, while the strut, cantilever and beam functions first
 * work it out from millimetres, with s as a percentage, and place the picture by that size. An
 * orientation or kind that a function does not handle gives nullopt, so the result must be tested
 * before use.
 */
#include "HoverPlacement.h"

// The 12 and 44 pixels offset the picture from the canvas to the screen
// edges of the editor window.
std::optional<HoverSpot> angle_bracket_hover(int base, int top0, int orientation, int W, int H)
{
    const bool centred = orientation == 4 || orientation == 5;
    // Folds 4 and 5 onto 0 and 1, so the left edge follows the same rule as for a single bracket;
    // only top is replaced below.
    const int o = centred ? orientation - 4 : orientation;
    if (o < 0 || o > 3)
        return std::nullopt;
    const int left = (o == 0 || o == 2) ? base + 12 : base - W + 12;
    int top = (o == 0 || o == 1) ? top0 + 44 : top0 - H + 44;
    if (centred)
        top = top0 - H / 2 + 44;
    return HoverSpot{left, top};
}

std::optional<StrutHover> strut_hover(int base, int top0, int orientation, double A, double s)
{
    if (orientation < 0 || orientation > 3)
        return std::nullopt;
    StrutHover h;
    // The cast truncates: A 300 at s 50 gives 150 pixels, so H is 160 and W 171.
    h.H = int(s / 100 * A + 10);
    h.W = int(s / 100 * A + 21);
    const bool left = orientation == 1 || orientation == 3;
    const bool down = orientation >= 2;
    h.spot = {left ? base - h.W + 12 : base + 12, down ? top0 + 44 : top0 - h.H + 44};
    // The anchor lies at the picture's corner farthest from the pointer, 10 pixels in from the
    // side edge.
    h.draw_x = left ? 10 : h.W - 10;
    h.draw_y = down ? h.H : 0;
    return h;
}

std::optional<HoverSpot> pipe_hover(int base, int top0, int orientation, int W, int H)
{
    switch (orientation) {
    case 0: return HoverSpot{base - W / 2 + 12, top0 - H + 44};
    case 1: return HoverSpot{base - W / 2 + 12, top0 + 44};
    case 2: return HoverSpot{base - W + 12, top0 - H / 2 + 44};
    case 3: return HoverSpot{base + 12, top0 - H / 2 + 44};
    default: return std::nullopt;
    }
}

std::optional<SymbolHover> cantilever_hover(int base, int top0, int k, int orientation, double A, double length,
                                            double s)
{
    const int across = int(s / 100 * 2 * A + 1);
    const int along = int(s / 100 * length + 11);
    // Kind 0 ignores the dialog's orientation, so even a value outside 0 to 3 passes the check
    // there.
    const int o = k == 0 ? 0 : orientation;
    if (o < 0 || o > 3)
        return std::nullopt;
    SymbolHover h;
    const bool upright = o == 1 || o == 3;
    h.W = upright ? across : along;
    h.H = upright ? along : across;
    switch (o) {
    case 0:
        h.spot = {base + 12, top0 - h.H / 2 + 44};
        h.draw_x = 10;
        h.draw_y = h.H / 2;
        h.orientation = 0;
        break;
    case 1:  // hanging from the ceiling
        h.spot = {base - h.W / 2 + 12, top0 + 50};
        h.draw_x = h.W / 2;
        h.draw_y = 10;
        // The drawing style swaps 1 and 2 against the dialog's numbering; 0 and 3 stay the same.
        h.orientation = 2;
        break;
    case 2:  // pointing left
        h.spot = {base - h.W + 6, top0 - h.H / 2 + 44};
        h.draw_x = h.W - 10;
        h.draw_y = h.H / 2;
        h.orientation = 1;
        break;
    default:  // standing on the floor
        h.spot = {base - h.W / 2 + 12, top0 - h.H + 44};
        h.draw_x = h.W / 2;
        h.draw_y = h.H - 10;
        h.orientation = 3;
        break;
    }
    return h;
}

std::optional<SymbolHover> frame_beam_hover(int base, int top0, int k, double height, double length, double s)
{
    if (k < 0 || k > 2)
        return std::nullopt;
    const int across = int(s / 100 * height + 11);
    const int along = int(s / 100 * length + 11);
    SymbolHover h;
    // A hanging or standing profile runs down the picture.
    h.W = k == 0 ? along : across;
    h.H = k == 0 ? across : along;
    h.orientation = k;
    h.draw_x = 10;
    h.draw_y = k == 1 ? 10 : h.H - 10;
    if (k == 0)
        h.spot = {base + 12, top0 - h.H / 2 + 44};
    else if (k == 1)
        h.spot = {base - h.W / 2 + 12, top0 + 54};
    else
        h.spot = {base - h.W / 2 + 12, top0 - h.H + 38};
    return h;
}
