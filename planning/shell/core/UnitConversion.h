#pragma once
// Conversion of one value between the units of a quantity family (length,
// area, pressure, spring constant, temperature) and the way results are shown.
#include <QString>
#include <QStringList>

#include <vector>

enum class UnitFamily { Length, Area, Pressure, Spring, Temperature };

// Item texts of a family's unit groups, in item order. The spring constant's
// input group spells item 1 "daN  /mm"; the output group "daN / mm".
QStringList unit_items(UnitFamily family, bool input_group = false);
int unit_count(UnitFamily family);
// Factor of unit i to the family's base unit (mm, mm², N/mm², N/mm); 0 for
// temperature, which has no common factor.
double unit_factor(UnitFamily family, int i);

// The value given in unit `from`, expressed in every unit of the family, in
// item order. Empty when `from` is not one of the family's units.
std::vector<double> convert_units(UnitFamily family, int from, double value);

// One result as the output edits show it: below 1e-10 (zero and every
// negative value) the general format, otherwise grouped digits with at most
// ten decimals. Uses the run-time's format settings.
QString format_converted(double value);

// The text of every edit before anything was typed: nought with two
// decimals, "0,00" or "0.00" by the run-time's format settings, so that the
// empty state and the results use the same separators.
QString converter_empty_text();

// What a typed input text counts as: blank text is 0, anything else goes
// through the tolerant number reading.
double converter_input_value(const QString& text);

// Height of the spacer above the input row so that it lines up with output
// row i: 10 + 26 × i pixels.
int input_spacer_height(int item);
