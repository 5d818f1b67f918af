/*
 * Adds up the weight per metre of pipe wall, medium, insulation and jacket; mm² times kg/dm³
 * divided by 1000 gives kg/m.
 */
#include "CustomPipe.h"

#include <algorithm>

namespace {
constexpr double kCustomPipePi = 3.14;   // the special pipes' weight is given with this π
}

double custom_pipe_wall_density(int material)
{
    static const double rho[] = {7.85, 7.858, 8.96, 0.95, 1.0, 0.93, 1.38};
    return material >= 0 && material < 7 ? rho[material] : 7.85;
}

CustomPipeResult custom_pipe_weight(const CustomPipeInput& in)
{
    CustomPipeResult r;
    const double di = in.D - 2 * in.s;
    // A percentage is capped at 100 mm, or at 200 mm from 200 % up: D = 150 gives 100 mm at 100 %
    // and 200 mm at 200 %.
    if (in.thicknessInMm)
        r.t = in.thickness;
    else
        r.t = std::min(in.D * in.thickness / 100, in.thickness >= 200 ? 200.0 : 100.0);

    const double rhoP = custom_pipe_wall_density(in.material);
    r.weight = kCustomPipePi / 4 * (di * di * in.rhoMedium + (in.D * in.D - di * di) * rhoP) / 1000;
    if (in.insulated) {
        double rhoI = 0;
        switch (in.insulationMaterial) {
        case 0: rhoI = 0.1; break;
        case 1: rhoI = 0.165; break;
        case 2: rhoI = 0.1; break;
        default: break;
        }
        // Steel is the fallback: a jacket index outside 1 to 3, -1 included, weighs as steel.
        double rhoJ = 7.85;
        switch (in.jacket) {
        case 1: rhoJ = 2.7; break;
        case 2: rhoJ = 1.0; break;
        case 3: rhoJ = 0; break;
        default: break;
        }
        const double Da = in.D + 2 * r.t;
        r.weight += kCustomPipePi / 4 * (Da * Da - in.D * in.D) * rhoI / 1000;
        r.weight += kCustomPipePi * Da * 1 * rhoJ / 1000;
    }
    return r;
}
