#pragma once
// Pictures of the buttons of the statics tool row.
#include <QImage>
#include <QString>

// The picture of the tool-row button of that name; a null image for a
// button without one.
QImage tool_row_glyph(const QString& button);
// The picture toggle's two images, 16 x 16: a framed picture, shown or not.
QImage picture_toggle_glyph(bool shown);
