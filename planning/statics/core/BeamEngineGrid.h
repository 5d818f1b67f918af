#pragma once
// The hand-over of a continuous member's span data to the rail engine's
// moment distribution: the layout of its input grid (one group of three
// columns per span, with pseudo spans for the ends that are not fixed), the
// own result in row 95 of its result grid, and the take-over of the engine's
// end moments from row 90.
#include "BeamSolver.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Cells as [column][row] texts.
using GridTexts = std::vector<std::vector<QString>>;

// 0 neither end fixed, 1 only the first, 2 only the last, 3 both.
int engine_end_code(bool firstFixed, bool lastFixed);
// Column count of the input grid for e supports.
int engine_column_count(int e, int endCode);

// Rows of the input grid.
inline constexpr std::size_t kEngineInputRows = 4;

// The input grid (rows 0 to 3) for the span data of one pass.
GridTexts engine_input_grid(const BeamSpanData& d, int endCode, double memberEnd);
// The same cells handed over one by one, without building the grid:
// put(column, row, text) for every column and each of its four rows, in
// that order, an empty cell with the null text. Returns the column count.
int engine_input_cells(const BeamSpanData& d, int endCode, double memberEnd,
                       const std::function<void(int, int, const QString&)>& put);

// Row 95 of the result grid: the own end moments, per span group.
// Returns (column, text) pairs. The count starts at span 1 when the input
// grid's third header cell reads "1(L)" (firstSpanHeld), else at span 0.
std::vector<std::pair<int, QString>> engine_own_row(const BeamSpanData& d, const GridTexts& input);
std::vector<std::pair<int, QString>> engine_own_row(const BeamSpanData& d, bool firstSpanHeld);

// The engine's end moments from its result grid: headers are the row-0
// texts, row90 the row-90 texts of every column. Empty when the engine left
// row 90 empty (the own distribution then stands); a text that is not a
// number raises the conversion error.
struct EngineMoments {
    std::vector<double> finalLeft, finalRight;   // indexed by span number
    std::vector<std::pair<int, QString>> row96;  // what row 96 shows
};
std::optional<EngineMoments> engine_moments(const QStringList& headers, const QStringList& row90, int e);
