/*
 * Converts a dragged label's position to millimetres and to the offsets stored for it. Vertical
 * offsets are reference minus label, horizontal ones label minus reference.
 */
#include "LabelPosition.h"

#include <QStringList>

#include <cmath>

int label_x_mm(int X, double scroll, int scale)
{
    const int mm = int(std::trunc((X + scroll - 20) * 100 / scale));
    // Integer division cuts toward zero, so 237 becomes 230 and -37 becomes -30.
    return mm / 10 * 10;
}

int label_y_mm(double readout_m)
{
    return int(std::trunc(readout_m * 1000)) / 10 * 10;
}

QString drag_label_caption(const QString& list_text)
{
    const QStringList parts = (list_text + QLatin1Char('-')).split(QLatin1Char('-'));
    return parts.value(0) + parts.value(1);
}

ForceLabelOffsets force_label_offsets(int x, int y, int label_x, int label_y)
{
    return {label_x - x, y - label_y};
}

QString pipe_label_position(int direction, int x1, int y1, int label_x, int label_y)
{
    return QStringLiteral("%1;%2;%3;").arg(direction).arg(label_x - x1).arg(y1 - label_y);
}
