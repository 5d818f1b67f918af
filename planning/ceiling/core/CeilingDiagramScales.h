#pragma once
// The scales of the ceiling result diagram: the deflection axis, the moment
// axis, the x ticks of a band and the colour class of a section's
// deflection ratio. Deflections in mm, moments in N*m, positions in mm,
// rail ends in m.
#include <vector>

namespace ceiling {

struct DeflectionAxis {
    double top = 3;   // C: the axis maximum drawn 50 px from the axis
    int divisions = 3;   // E
};
// A is the larger magnitude of the extremes (already raised to its minimum).
DeflectionAxis deflection_axis(double A);
// The first step of 5, 10, 20, 30, 50 ... 50000 strictly above A; 100000 beyond.
double moment_axis_top(double A);

struct XScale {
    double spacing = 250;          // H, mm
    double end = 0;                // w after the band (extended by the deflection band), m
    std::vector<double> ticks;     // positions I, mm
    bool lastLabelled = false;     // the last tick carries the "x[m]" label
};
// v: rail start, mm; w: rail end, m; smallScale: the drawing scale is below
// 20 %; extend: the deflection band extends w by one spacing.
XScale x_scale(double v, double w, bool smallScale, bool extend);

enum class DeflectionClass { None, Green, Yellow, Red, Fuchsia };
// The class of a section's ratio r = L / f; overhangs ("A1", "A2") keep
// green up to L/100.
DeflectionClass deflection_class(double r, bool overhang);

}
