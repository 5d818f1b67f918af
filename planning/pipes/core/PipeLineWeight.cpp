/*
 * Gives the mass of one metre of pipe as cross-section areas times density: content and wall,
 * then, for an insulated pipe, the insulation ring and the jacket, with densities looked up by
 * list position.
 */
#include "PipeLineWeight.h"

double insulation_material_density(int index)
{
    switch (index) {
    case 0: return 0.1;
    case 1: return 0.165;
    case 2: return 0.1;
    default: return 0;
    }
}

double jacket_density(int index)
{
    switch (index) {
    case 0: return 7.85;
    case 1: return 2.7;
    case 2: return 1.0;
    case 3: return 0;
    default: return 7.85;
    }
}

PipeLineWeight pipe_line_weight(const PipeLineInput& in)
{
    constexpr double pi = 3.14;
    constexpr double L = 1000;   // mm: one metre of pipe
    PipeLineWeight r;
    if (in.unit == 1) {
        r.t = in.thickness;
    } else {
        // Percent of the outside diameter: D = 168.3 with 100 gives 168.3 mm, which positions up
        // to 2 cut to 100 and position 3 leaves.
        r.t = in.D * in.thickness / 100;
        // The percentages of the energy-saving rules stop at 100 and 200 mm.
        if (in.thicknessIndex <= 2 && r.t > 100)
            r.t = 100;
        if (in.thicknessIndex == 3 && r.t > 200)
            r.t = 200;
    }
    const double d = in.D - 2 * in.s;
    // mm² · kg/dm³ · mm / 10⁶ = kg
    r.mass = d * d * in.mediumDensity * pi / 4 * L / 1000 / 1000 +
             (in.D * in.D - d * d) * in.wallDensity * pi / 4 * L / 1000 / 1000;
    if (in.insulated) {
        const double Da = in.D + 2 * r.t;
        // The factor 1 is the sheet thickness, so the jacket counts as circumference times
        // thickness.
        r.mass += (Da * Da - in.D * in.D) * insulation_material_density(in.materialIndex) * pi / 4 * L / 1000 / 1000 +
                  Da * jacket_density(in.jacketIndex) * pi * 1 * L / 1000 / 1000;
    }
    return r;
}
