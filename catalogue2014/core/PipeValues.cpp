#include "PipeValues.h"

double special_pipe_density(int material)
{
    static const double densities[] = {7.85, 7.85, 8.9, 8.9, 1.0};
    return material >= 0 && material < 5 ? densities[material] : 0.0;
}

SpecialPipeValues special_pipe_values(double D, double s, int material)
{
    SpecialPipeValues v;
    v.refused = s <= 0 || 2 * s >= D;
    const double rho = special_pipe_density(material);
    const double di = D - s - s;
    const double water = di * di * 3.14 * 0.25 * 0.001;
    const double pipe = (D * D - di * di) * rho * 3.14 * 0.25 * 0.001;
    v.weightDry = pipe;
    v.weightWet = pipe + water;
    // Section values in centimetres.
    const double Dc = 0.1 * D;
    const double sc = 0.1 * s;
    const double dc = Dc - 2 * sc;
    const double W = Dc > 0 ? (Dc * Dc * Dc * Dc - dc * dc * dc * dc) / Dc : 0.0;
    v.Wx = 0.098175 * W;
    v.Ix = v.Wx * Dc * 0.5;
    return v;
}

double water_added_weight(double shownD, double shownS, double shownDry)
{
    const double di = shownD - shownS - shownS;
    return shownDry + 0.7854 * di * di * 0.001;
}

PipeWeights computed_steel_weights(double D, double s)
{
    const double di = D - s - s;
    const double water = di * 1.0 * di * 3.14 * 0.25 * 0.001;
    const double pipe = (D * D - di * di) * 7.85 * 3.14 * 0.25 * 0.001;
    return {pipe, pipe + water};
}
