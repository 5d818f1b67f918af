#pragma once
// Moving the text label of a force or a pipe with the mouse: the position
// the dragged label stands for, and what the release stores in the row.
#include <QString>

// Label position in mm from the pointer, rounded down to 10 mm.
int label_x_mm(int X, double scroll, int scale);
// Label height in mm from the y read-out in metres, rounded down to 10 mm.
int label_y_mm(double readout_m);
// Caption of the dragged label: the element list's designation column up to
// its second "-", without the first "-".
QString drag_label_caption(const QString& list_text);

// Offsets of a force's label against its reference point (W05, W06).
struct ForceLabelOffsets {
    int w05 = 0;
    int w06 = 0;
};
ForceLabelOffsets force_label_offsets(int x, int y, int label_x, int label_y);
// XYPos of a pipe: "direction;dx;dy;" against X1, Y1.
QString pipe_label_position(int direction, int x1, int y1, int label_x, int label_y);
