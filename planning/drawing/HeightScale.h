#pragma once
// The vertical metre scale of a construction: grid lines at fixed height
// steps, height labels and the axes of the result views.
class TCanvas;

struct HeightScaleInput {
    int target = 0;            // 0..5 as the callers name them
    double scale = 100;        // percent
    double member_line = 0;    // y0: member line of the painting, px
    double lage0 = 2000;       // mm, for the wall targets 4 and 5
    double ceiling = 0;        // mm; 0 or less: no ceiling
    double member_extent = 0;  // mm, extent along the member (targets 2, 3)
    int print_factor = 3;      // r of the report targets
    int width = 0;             // right end x1, px
    bool hung_from_ceiling = false;  // SP_DE down
    bool on_floor = false;           // SP_DEFB or SP_FB down
};

struct HeightSteps {
    double minor = 100;  // mm
    double major = 500;  // mm
    bool decimals = true;  // "#0.0", else "#0"
};
HeightSteps height_steps(double ceiling_mm);

void draw_height_scale(TCanvas& canvas, const HeightScaleInput& in);

// The running program's values for that target: the workbench's scale and
// base line, the environment's floor level and ceiling, the editor's extent
// along the member, the print factor, the destination's width and the
// construction-kind buttons.
HeightScaleInput read_height_scale_input(int target);

// The canvas of the picture a target draws on (nullptr when that window does
// not exist): the editor canvas (0, 5), the result overview (1) or the
// report image (2, 3, 4).
TCanvas* height_scale_destination(int target);

// Draws the scale of that target on its destination through a canvas of its
// own, so the pen, fill and font of the destination stay as they were.
void draw_height_scale(int target);
