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
