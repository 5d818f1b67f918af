#pragma once
// The design pictures of the hidden picture stores, drawn in code: tab
// pictures, edition logos, tool-button glyphs, flags, force directions,
// beam, rail and frame profile sections.
#include <QImage>

class QString;
class TImage;

// The picture of that name at w x h pixels; a neutral framed picture for a
// name without a drawing of its own.
QImage store_picture(const QString& name, int w, int h);

// Gives the image control a bitmap of its own size with that picture, drawn
// when the picture is first shown or read.
void put_store_picture(TImage* image);
// The same with the picture of another name (an edition's logo).
void put_store_picture(TImage* image, const QString& name);
