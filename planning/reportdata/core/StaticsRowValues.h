#pragma once
// Values of the statics report's point-load and bearing tables where the
// ceiling calculation with anchors supplies raw numbers instead of the
// formatted rows of the report lists. Every number is read with the strict
// conversion of the number format in force (a field that is not a number
// raises EConvertError) and written back with its pattern.
#include <QString>

// A coordinate field of the load list, "001250" -> "1250" (mm).
QString statics_row_whole_mm(const QString& field);
// The load field of the load list in N, "2500.0000" -> "2.500" (kN).
QString statics_row_load_kn(const QString& field);
// The anchor force cell of the bearing grid in kN, "12.000" -> "12.00".
QString statics_row_anchor_force(const QString& cell);
// The deflection figure the bearing table prints for an anchor: the force
// in kN divided by 20, at most 0.9 ("0.00"); negative values stay as they are.
QString statics_row_anchor_deflection(const QString& cell);
