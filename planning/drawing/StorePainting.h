#pragma once
// What the drawings of the picture stores share: a painting fills a picture
// of w x h pixels, and a few component sections that several pictures show.
#include <QColor>

#include <functional>

class QPainter;
class QPointF;
class QRectF;
class QString;

namespace store_drawing {

using Painting = std::function<void(QPainter&, double w, double h)>;

inline const QColor steel(150, 150, 150);
inline const QColor face(240, 240, 240);

// A line with a filled head at its end.
void arrow(QPainter& p, QPointF from, QPointF to, double head);

// An I section standing upright, as seen end on.
void i_section(QPainter& p, QRectF r);

// A slotted rail's C section, open at the top; a double rail is two backs
// joined.
void c_section(QPainter& p, QRectF r, bool double_rail);

// A square-tube frame profile of w_mm x h_mm with a slot in every face,
// lying (horizontal) or standing.
Painting frame_profile(double w_mm, double h_mm, bool horizontal);

// The drawing of an orientation glyph, tool glyph or pre-selection picture
// of that name; nullptr when the name has none.
const Painting* component_glyph(const QString& name);

}  // namespace store_drawing
