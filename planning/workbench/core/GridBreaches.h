#pragma once
// Whether a row of the result grids exceeds its limits: a function of the
// cell texts alone, so the calculation can tell it and the grids only paint.
#include <QString>
#include <QStringList>

// A row of the bearing-reaction grid (columns 0 to 9): a pair of allowable
// and existing force breaches when its allowable cell holds a limit (not
// empty, "-" or a single blank) and the existing force's absolute value is
// strictly greater. Pairs: columns 3/4, 6/7, 8/9. Both separators are read.
bool bearing_row_breached(const QStringList& cells);

// A row of the buckling grid: existing force (column 4), allowable force
// (column 5), slenderness (column 6). "Zug" reads as 0.
struct BucklingBreach {
    bool breached = false;     // the row is marked
    bool slenderness = false;  // slenderness above 200
};
BucklingBreach buckling_row_breached(const QString& existing, const QString& allowable, const QString& lambda);
