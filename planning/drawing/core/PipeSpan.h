#pragma once
// Whether a pipe is one of the spans the user marked in the pipe-span list,
// so the drawing can show it highlighted.
#include <QString>

#include <functional>

// The values of the pipe's element row that identify its span.
struct PipeSpanKey {
    int x1 = 0;       // X1, truncated, mm
    int y1 = 0;       // Y1, truncated, mm
    QString symbol;   // Kurzzeichen
    QString xl1;      // outer diameter as the row's text
    QString w01;      // medium as the row's text
};

// Columns of the span list: 0 mark "*", 1 x, 2 short symbol, 3 outer
// diameter, 8 medium, 9 y. cell(col, row) gives the text of a cell.
bool pipe_span_marked(const PipeSpanKey& key, int rows, const std::function<QString(int col, int row)>& cell);
