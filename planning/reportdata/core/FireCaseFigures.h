#pragma once
// The figures of the fire-case block of the statics report: the section
// factor, the elastic limit moment, the ratio of the two reduction factors
// and the test of the fire-case deflection limit. Numbers in, report texts
// out (decimal separator of FormatSettings()).
#include <QString>

// True when the caption of the fire-case choice names a fire-resistance
// duration ("FWD_30", "FWD_60", "FWD_90", "FWD_120", exactly); any other
// caption, the empty one too, is the temperature of a temperature case.
bool fire_choice_is_duration(const QString& caption);

// "= " + Wpl / Wel with three decimals; empty when Wel (mm^3) is not
// positive, so that no division by zero is printed.
QString fire_section_factor_text(double wpl_mm3, double wel_mm3);

// The elastic limit moment Wel * fy in Nm (mm^3 * N/mm^2 = N*mm, / 1000):
// "= 2350,0 Nm" for Wel 10000 mm^3 and fy 235 N/mm^2.
QString fire_elastic_moment_text(double wel_mm3, double fy_n_mm2);

// "= " + ky / kE with three decimals; "-" when kE is 0, where the ratio has
// no value (an infinite figure would otherwise stand in a signed report).
QString fire_reduction_ratio_text(double ky, double kE);

// The deflection limit of the fire case is met while the existing deflection
// divided by the permissible one is at most 1.
bool fire_deflection_limit_met(double ratio);
