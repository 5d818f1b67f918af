#pragma once
// Fire case: the reduction of the steel strength by temperature, the design
// temperature of a fire-resistance duration and the yield-strength factor Ky
// interpolated from the catalogue's reduction table.
#include <QString>

#include <vector>

// Reduction factor of the permissible steel stress at temperature T (degC);
// 1 = no reduction. 1 below 80 degC, 0.673 from 80 to 200 degC, then linear
// through 0.63 (250), 0.58 (300), 0.50 (350), 0.44 (400), 0.39 (450),
// 0.35 (500) to 0.25 at 600 degC; above 600 degC 1 again (the table ends).
double steel_strength_factor(double T);

// Number of the fire button caption (tolerant reading, "300 degC" gives 300)
// while the fire choice is a steel temperature (item index below 3, or no
// item chosen); -1 for the fire-resistance durations (items 3 to 6).
double fire_duration_value(int fire_item_index, const QString& fire_button_caption);

// Temperature of the standard temperature-time curve after t minutes:
// 20 + 345 * log10(8 t + 1), degC.
double standard_fire_temperature(double minutes);

// Design temperature of an angle bracket: the standard curve at the chosen
// duration (items 3..6: 30, 60, 90, 120 min; none chosen: 90 min), limited
// to 20..1200 degC; for the steel-temperature items 0..2 the number on the
// fire button instead (not limited).
double bracket_design_temperature(int fire_item_index, const QString& fire_button_caption);

// One row of the catalogue's reduction table (Temperatur degC, Ky).
struct ReductionRow {
    double temperature = 0.0;
    double ky = 0.0;
};

// Ky at temperature theta from the table rows in their stored order
// (rising in 100 degC steps): linear between the pair T1 <= theta < T2,
// divided by 100 whatever the pair's distance; outside the table the last
// row's factor; an empty table gives 0.
double interpolate_ky(const std::vector<ReductionRow>& table, double theta);
