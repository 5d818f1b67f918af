#pragma once
// Section values and weights of pipes, as the catalogue program shows them.
// Lengths in mm, section values in cm^4 and cm^3, weights in kg per metre.
#include <QString>

// Density of a special pipe's material in kg/dm^3: 0 steel 7.85, 1 stainless
// steel 7.85, 2 copper 8.9, 3 CuNiFe 8.9, 4 plastic 1.0; none (-1) gives 0.
double special_pipe_density(int material);

struct SpecialPipeValues {
    bool refused = false;     // s <= 0 or 2 s >= D: "Fehler - Rohrdurchmesser zu klein"
    double Ix = 0;            // cm^4
    double Wx = 0;            // cm^3
    double weightDry = 0;     // pipe alone, kg/m
    double weightWet = 0;     // pipe filled with water, kg/m
};
// The special pipe dialog's values from outside diameter D and wall
// thickness s (mm). The weights use 3.14 for pi and the section modulus
// 0.098175 for pi/32, as the lists have always been computed, so a stored
// pipe keeps its values. The values are computed also for a refused pipe.
SpecialPipeValues special_pipe_values(double D, double s, int material);

// Weight rules of the standard pipe categories.
enum class PipeWeightRule {
    FromTable,          // copper, cast iron, hard PVC: both weights stored
    WaterAdded,         // steel, PE/PP: stored dry weight plus the water of the shown values
    ComputedSteel,      // sprinkler: both weights computed from D and s
};
struct PipeWeights {
    double dry = 0;
    double wet = 0;
};
// Water added to the shown values: D, s and the dry weight g as they stand
// in the grid (two decimals), di = D - 2 s, wet = g + 0.7854 di^2 / 1000.
double water_added_weight(double shownD, double shownS, double shownDry);
// Sprinkler pipes: steel of 7.85 kg/dm^3 with 3.14 for pi, from the stored,
// unrounded D and s.
PipeWeights computed_steel_weights(double D, double s);
