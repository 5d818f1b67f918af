#pragma once
// The fixed explanatory sketch of the user-defined support (255 x 240 px).
#include <QString>

class TCanvas;

struct SupportSketchInput {
    double alpha = 0;          // degrees
    int x = 0;                 // rail joint x, mm
    int rightWallX = 0;        // mm
    bool anySideVisible = false;
    bool leftWall = false;     // SpeedButton12 visible and down
    bool rightWall = false;    // SpeedButton11 visible and down
    bool railV = false;        // SpeedButton2 down
    bool railT = false;        // SpeedButton4 down
    bool anyW = false;         // SpeedButton1 or SpeedButton10 down
    int H = 0;                 // rail profile height, px
};
// Draws the picture; messages go to messages (text 361, 704, 705 in the
// current language) at (10, 100). Returns the message shown, if any.
QString draw_support_sketch(TCanvas& picture, TCanvas& messages, const SupportSketchInput& in);
