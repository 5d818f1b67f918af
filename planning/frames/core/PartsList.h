#pragma once
// Cell layout of the frame parts list: headings and where a text starts.
#include <QString>

// Text number of the heading of a column of the order list (orderList) or
// the saw list, read in the language in force by the window; 0 for the
// hidden sixth column (it keeps its own text).
int parts_list_heading(bool orderList, int col);
// Offset a of a text t px wide from the cell's right edge: columns 0 to 2
// right-aligned (t + 2), column 3 centred 40 px from the edge (t / 2 + 40),
// column 4 at 294 px, column 5 at 0. The text starts at right - a (heading
// row) or right - a - 2 (lines).
int parts_list_offset(int col, int textWidth);
