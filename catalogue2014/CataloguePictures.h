#pragma once
// The pictures the catalogue program carries itself, by name: product
// sketches ("AK02", "WK_39" ...), hole patterns ("NCLoch_9"), rail
// sections ("NCGraf_11", "IM_Rail134") and the frame-system parts.
#include <QImage>
#include <QString>

// Raises an Exception for a name the program does not carry.
QImage catalogue_picture(const QString& name);
bool has_catalogue_picture(const QString& name);

// The rail whose section a rail picture number shows: series width (27, 41
// or 75 for the wide series), one channel's height, wall and whether two
// channels stand back to back. False for a number without a section.
struct RailPictureShape {
    int width = 0;
    int height = 0;
    double wall = 0;
    bool doubled = false;
};
bool rail_picture_shape(int number, RailPictureShape& shape);

// 16 x 16 glyphs of the special lists' plus and minus buttons.
QImage sign_glyph(bool plus);
