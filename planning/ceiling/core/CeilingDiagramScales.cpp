/*
 * Pure lookup and stepping functions that turn result magnitudes and rail ends into axis maxima,
 * tick positions and colour classes; they share no state.
 */
#include "CeilingDiagramScales.h"

#include <cmath>

namespace ceiling {

DeflectionAxis deflection_axis(double A)
{
    // The first row tests "at least", every later one "at most"; a later
    // row overrides an earlier one.
    static const struct {
        double limit, top;
        int divisions;
    } rows[] = {{10000, 10000, 5}, {5000, 5000, 5}, {3000, 3000, 3}, {2000, 2000, 4}, {1000, 1000, 5},
                {500, 500, 5},     {300, 300, 3},   {200, 200, 4},   {100, 100, 5},   {50, 50, 5},
                {30, 30, 3},       {20, 20, 4},     {10, 10, 5},     {5, 5, 5},       {3, 3, 3}};
    DeflectionAxis axis;
    if (A >= 10000)
        axis = {50000, 5};
    // There is no break, so the smallest limit that still holds A wins: 450 passes 10000 down to
    // 500 and ends with top 500, 5 divisions.
    for (const auto& r : rows)
        if (A <= r.limit)
            axis = {r.top, r.divisions};
    return axis;
}

double moment_axis_top(double A)
{
    static const double steps[] = {5, 10, 20, 30, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 50000};
    for (double s : steps)
        if (s > A)
            return s;
    return 100000;
}

XScale x_scale(double v, double w, bool smallScale, bool extend)
{
    XScale s;
    double H = 250;
    if (w > 5)
        H = 500;
    if (w > 10)
        H = 1000;
    if (w > 20)
        H = 2500;
    // Uses H before the doubling below, so a small scale widens the ticks but not the extension.
    if (extend)
        w += H / 1000;
    if (smallScale)
        H *= 2;
    s.spacing = H;
    s.end = w;
    // The 1200 bound gives a very short rail a tick too: v = 0, w = 0.2 yields one at 250, past
    // the end.
    for (double I = v + H; I <= 1000 * w || I < 1200; I += H) {
        s.ticks.push_back(I);
        if (1000 * w < I + H) {
            s.lastLabelled = true;
            if (w < 1.2)
                break;
        }
    }
    return s;
}

DeflectionClass deflection_class(double r, bool overhang)
{
    if (r >= 200)
        return DeflectionClass::Green;
    if (r >= 100)
        return overhang ? DeflectionClass::Green : DeflectionClass::Yellow;
    if (r >= 40)
        return DeflectionClass::Red;
    if (r > 0)
        return DeflectionClass::Fuchsia;
    // Zero, negative and NaN ratios end here.
    return DeflectionClass::None;
}

}
