#pragma once
// The rules of the element list: what each grid row shows, the sum of all
// loads for the status bar, and which loads hang on a marked bracket.
#include "OhneRow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <set>
#include <vector>

using TextById = std::function<QString(int)>;

// Columns 1 to 13 of a grid row (index 0 of the result is column 1).
// portal: a frame-system portal kind is down (x shown 500 mm larger).
using ElementListCells = std::array<QString, 13>;
ElementListCells element_list_cells(const OhneRow& row, bool portal, const TextById& text);

struct LoadSums {
    double A = 0;   // vertical loads including distributed loads and ducts
    double B = 0;   // vertical point loads only
    double C = 0;   // horizontal loads
};
LoadSums sum_loads(const std::vector<OhneRow>& rows);
// Status text of the sum; empty for an orientation code below 0.
QString load_sum_text(int konstruk, const LoadSums& sums, const TextById& text);

// The status bar's text: the first step for an empty drawing whose kind is
// not chosen yet; for a construction chosen between two walls that stands at
// its left wall only, the next step (the choice places the left wall alone);
// else the sum of loads. kind_chosen: a construction kind was chosen since
// the drawing was started. right_wall_to_come: such a construction was
// chosen and its left wall placed with the choice. fire_case: in the fire
// case the beam page offers no rail, so a construction chosen without its
// member yet is told where the rail is (the components' rail button).
QString element_list_status(int konstruk, bool kind_chosen, bool right_wall_to_come,
                            const std::vector<OhneRow>& rows, const TextById& text, bool fire_case = false);

// Indices (into rows) of every row that is marked or hangs on a marked
// bracket, rows marked by the rule being examined in turn.
std::set<int> rows_to_delete(const std::vector<OhneRow>& rows, const std::set<int>& marked, int konstruk);

// The pipe label record after a change of direction (item 0 or 1).
QString pipe_label_with_direction(const QString& xypos, int direction);
