#pragma once
// How far the column of a ceiling or floor construction reaches: a bracket
// or holder fixed to it beyond its end hangs in the air. Lengths in mm; a
// position along the column counts from the end it is fixed by (the floor
// at y 0, or the ceiling), as the element rows store it.
#include "EditorRow.h"

#include <QString>

#include <optional>
#include <vector>

struct ColumnEnd {
    QString designation;   // Bauteil of the column
    double end = 0;        // its far end along its axis, mm from where it is fixed
};

// The column among the rows: the rail, profile or free support reaching
// farthest along the axis (X plus its length). None when the construction
// has no such member (then nothing can be said to lie past it).
std::optional<ColumnEnd> column_end(const std::vector<EditorRow>& rows);

// Position along the column of a part at height y: y itself on a floor
// construction (konstruk 2), ceilingY - y on a ceiling construction (1).
double along_column(int konstruk, double y, double ceilingY);
// The height y of a point `along` mm along the column (the inverse).
double column_height(int konstruk, double along, double ceilingY);

// A part `along` mm along the column lies past its end (one at the end
// still stands on it).
inline bool past_column_end(double along, const ColumnEnd& column)
{
    return along > column.end;
}
