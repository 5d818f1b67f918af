#include "DuctCalc.h"

#include <algorithm>
#include <cmath>

bool duct_dimensions_consistent(double KB, double KH, double Ks)
{
    return !(Ks > KB / 2 || Ks > KH / 2 || KB < 0 || KH < 0);
}

DuctLoads duct_loads(const DuctInput& in)
{
    DuctLoads d;
    d.wall_area = in.KB * in.KH - (in.KB - 2 * in.Ks) * (in.KH - 2 * in.Ks);
    d.wall_mass = d.wall_area * 0.001 * 7.85;
    d.insulation_area = (in.KB + 2 * in.KD) * (in.KH + 2 * in.KD) - in.KB * in.KH;
    d.insulation_mass = d.insulation_area * 0.001 * in.density / 1000;
    const double perimeter = (2 * in.KB + 2 * in.KH + 8 * in.KD) * 0.001;
    const double sheet_density = in.jacket == 1 ? 7.85 : in.jacket == 2 ? 2.7 : 0.0;
    const double qj = perimeter * in.Sm * 0.001 * sheet_density * 9.81;
    const double s = in.span_empty ? 1.0 : std::max(1.0, std::trunc(in.KSW)) / 1000;
    const double Z = in.Sk * ((2 * in.KD + in.KB) / 1000) * s;
    double m = d.wall_mass + d.insulation_mass;
    m = (in.fittings ? 1.25 * m : m) + qj * 1000 / 9.81;
    d.mass = m;
    d.per_metre = m * 9.81 / 1000 + Z / s;
    d.per_span = (in.KSW / 1000) * m * 9.81 / 1000 + Z;
    return d;
}

int traverse_threshold(double KB, double KD)
{
    return int(std::trunc(KB + 2 * KD + 200));
}

double traverse_stress(double Q, double Tx, double Wy)
{
    return (Q * Tx / 4) / (Wy * 1000);
}

int choose_traverse(const std::vector<RailCandidate>& rails, double Q, double Tx, double allowed)
{
    for (size_t i = 0; i < rails.size(); ++i)
        if (traverse_stress(Q, Tx, rails[i].Wy) <= allowed)
            return int(i);
    return -1;
}

double traverse_deflection(double Q, double Tx, double KB, double Iy)
{
    const double L = Tx - 100;
    const double P = Q / 2;
    const double a = L / 2 - KB / 2, b = L / 2 + KB / 2;
    // Stiffness E·I in N·mm²: E = 210000 N/mm² and Iy in cm⁴ (10⁴ mm⁴),
    // so E·I = 2100 · Iy · 10⁶.
    const double d1 = P * a * a * b * b / (3 * (2100 * Iy) * Tx * 1000000);
    return 2 * std::sqrt((L + b) / (3 * a)) * (L + b) * d1 / (3 * b);
}

DeflectionRating rate_deflection(double delta, double Tx)
{
    DeflectionRating r = DeflectionRating::Good;
    if (delta > Tx / 200)
        r = DeflectionRating::Over200;
    if (delta > Tx / 100)
        r = DeflectionRating::Over100;
    return r;
}

int duct_height(bool hanging, int lage0, double member_height, double KD, double KH, double Ay)
{
    if (!hanging)
        return int(std::trunc(lage0 + member_height + KD + KH));
    return int(std::trunc(lage0 - std::max(Ay, KD)));
}

double duct_sketch_scale(int W, int H, double KB, double KH, double Ay)
{
    if (!(KB > 0 && KH > 0))
        return 1;
    const int w2 = 2 * W / 3, w1 = W / 3, h2 = 2 * H / 3, h1 = H / 3;
    const double qb = (KB > w2 || KB < w1) ? double(w2) / KB : 1.0;
    const double qh = (KH + Ay > h2 || KH + Ay < h1) ? double(h2) / (KH + Ay) : 1.0;
    return std::min(qb, qh);
}
