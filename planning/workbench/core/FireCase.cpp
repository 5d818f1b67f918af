/*
 * Turns the choices of the fire and scale lists into numbers, with no state kept between calls.
 * Where an item has no value the result is -1, which a caller must catch before calculating with
 * it.
 */
#include "FireCase.h"

#include "FireReduction.h"
#include "NumberRoutines.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr double steel_yield = 235;  // N/mm²
}

double fire_allowable_stress(int item, double temperature_c)
{
    switch (item) {
    case fire_300: return steel_strength_factor(300.0) * steel_yield;
    case fire_600: return steel_strength_factor(600.0) * steel_yield;
    case fire_free: return steel_yield * steel_strength_factor(temperature_c);
    case fire_fwd30: return 20.915;
    case fire_fwd60: return 11.9615;
    case fire_fwd90: return 9.118;
    case fire_fwd120: return 7.097;
    default: return -1;
    }
}

int fire_dialog_start(const QString& fire_caption)
{
    // A caption of 450.7 opens at 450, one of 20 at 80.
    return std::max(80, int(parse_number(fire_caption)));
}

int scale_step(int item)
{
    static const int steps[] = {5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100, 150, 200};
    // Guards the array access; item 8, for example, gives 50.
    if (item < 0 || item >= int(std::size(steps)))
        return -1;
    return steps[item];
}
