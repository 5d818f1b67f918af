#pragma once
// Rounding of the ceiling and rail engine's numbers. The engine keeps its
// intermediate values as list and grid texts written with fixed patterns
// ("0.00000000", "0.000000" ...) and reads them back; the calculations below
// round a value exactly as that round trip does (half away from zero on the
// 15-significant-digit decimal value), without building the text.
#include <QString>

namespace ceiling {

// The value a FormatFloat pattern with `decimals` decimal places shows
// ("0" -> 0, "0.000" -> 3 ...), read back as a number.
double round_decimals(double value, int decimals);
// The value the general format (15 significant digits) shows, read back.
double round_general(double value);
// Whole millimetres as the pattern "0" writes them (2.3 m * 1000 -> 2300).
int round_whole(double value);

}
