// Pictures of the statics tool row: every button shows a small picture and
// names its command in its hint, which follows the language. The anchor,
// buckling and parts-list buttons take the picture store's pictures, which
// the construction kind sets later, and drawn ones while the store is not
// there yet (the main window is made first).
#include "ZelplanGlyphs.h"

#include "Canvas.h"
#include "PaintControls.h"
#include "speicher.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

namespace {

// The painters below give fixed coordinates on a 20 by 20 grid and nothing scales them, so a
// larger value alone would only add empty space at the right and bottom.
constexpr int glyph_size = 20;
const QColor ink(40, 40, 40);
const QColor blue(0, 90, 170);
const QColor red(200, 30, 20);
const QColor steel(150, 160, 175);

// Draws a line from one point to the other with a filled head 4 long and 5 wide, its tip at the
// end point. The two points must differ, because the direction is divided by their distance. For
// (10, 8) to (10, 1) the direction d is (0, -1) and the normal n is (1, 0), which puts the back
// corners of the head at (12.5, 5) and (7.5, 5).
void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    // The head is filled in the colour of the current pen. Saving and restoring keeps that brush
    // from filling shapes the caller draws afterwards.
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({to, to - d * 4 + n * 2.5, to - d * 4 - n * 2.5}));
    p.restore();
}

// The point given is the tip of the triangle; the ground line lies 9 below it, so y can be at most
// about 10 on the 20 high grid. Pen and brush are the caller's, and with no brush set the triangle
// stays hollow.
void support(QPainter& p, double x, double y)
{
    p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x - 5, y + 7), QPointF(x + 5, y + 7)}));
    p.drawLine(QPointF(x - 7, y + 9), QPointF(x + 7, y + 9));
}

// All three bars end at y = 17 and differ only in height, so the base line at 17.5 closes them
// off. The blue brush stays set on return.
void bars(QPainter& p)
{
    p.setBrush(blue);
    p.drawRect(QRectF(3, 11, 3, 6));
    p.drawRect(QRectF(8, 6, 3, 11));
    p.drawRect(QRectF(13, 9, 3, 8));
    p.drawLine(QPointF(2, 17.5), QPointF(18, 17.5));
}

// Fills the given rectangle with two flanges 2.5 thick and a centred web 2 wide. For (4, 3, 12,
// 14) the web runs from x = 9 to 11 and from y = 5.5 to 14.5.
void i_beam(QPainter& p, QRectF r)
{
    p.setBrush(steel);
    QPainterPath path;
    path.addRect(r.left(), r.top(), r.width(), 2.5);
    path.addRect(r.left(), r.bottom() - 2.5, r.width(), 2.5);
    path.addRect(r.center().x() - 1, r.top() + 2.5, 2, r.height() - 5);
    // Merging the three rectangles into one outline removes the lines that would otherwise cross
    // the beam where web and flanges meet.
    p.drawPath(path.simplified());
}

// The point given is the upper tip; the shape reaches 3 * s to each side and 11 * s down. At (11,
// 3) with s = 1.3 it ends at y = 17.3. The outline width does not scale, and the caller's pen and
// brush come back at the end.
void bolt(QPainter& p, QPointF at, double s)
{
    p.save();
    p.setBrush(QColor(230, 160, 0));
    p.setPen(QPen(QColor(150, 90, 0), 0.8));
    p.drawPolygon(QPolygonF({at + QPointF(1 * s, 0), at + QPointF(-3 * s, 6 * s), at + QPointF(0, 6 * s),
                             at + QPointF(-1 * s, 11 * s), at + QPointF(3 * s, 4 * s), at + QPointF(0, 4 * s)}));
    p.restore();
}

using Painter = std::function<void(QPainter&)>;

// The table is built on the first call and shared by later ones. Its keys must equal the button
// name passed to tool_row_glyph, including case. Each painter expects the 1 wide ink pen and the
// empty brush set there, and need not put back what it changes, since every picture gets a new
// QPainter.
const std::map<QString, Painter>& painters()
{
    static const std::map<QString, Painter> m{
        {"SpeedButton26", [](QPainter& p) {   // design pre-selection: wall, ceiling, rail
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(2, 2, 16, 3));
             p.drawRect(QRectF(2, 5, 3, 13));
             p.setBrush(blue);
             p.drawRect(QRectF(5, 11, 12, 3));
             p.drawLine(QPointF(15, 5), QPointF(15, 11));
         }},
        {"SpeedButton5", [](QPainter& p) {   // mouse contact
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(5, 3, 10, 15), 5, 5);
             p.drawLine(QPointF(10, 3), QPointF(10, 9));
             p.drawLine(QPointF(5, 9), QPointF(15, 9));
         }},
        {"anpassen", [](QPainter& p) {   // fit the drawing: arrows to the corners
             // No brush has been set yet, so the square stays hollow, and arrow leaves it that
             // way.
             p.drawRect(QRectF(6, 6, 8, 8));
             arrow(p, QPointF(6, 6), QPointF(2, 2));
             arrow(p, QPointF(14, 6), QPointF(18, 2));
             arrow(p, QPointF(6, 14), QPointF(2, 18));
             arrow(p, QPointF(14, 14), QPointF(18, 18));
         }},
        {"Neuzeichnen", [](QPainter& p) {   // redraw: a circling arrow
             p.setBrush(Qt::NoBrush);
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
             // This arc starts at 60 degrees and ends at 340, leaving a gap of 80 degrees on the
             // right for the arrow head.
             p.drawArc(QRectF(3, 3, 14, 14), 60 * 16, 280 * 16);
             // The stroke is only about 3.5 long, less than the head, so just the head shows,
             // pointing clockwise at the arc's upper end.
             arrow(p, QPointF(13.5, 4.5), QPointF(16, 7));
         }},
        {"SpeedButton13", [](QPainter& p) {   // undo: arrow bending back
             p.setBrush(Qt::NoBrush);
             // The half circle runs from the bottom at (11, 16) round the right side to the top at
             // (11, 5), where the line and the arrow below join on.
             p.drawArc(QRectF(5, 5, 12, 11), -90 * 16, 180 * 16);
             p.drawLine(QPointF(11, 16), QPointF(8, 16));
             arrow(p, QPointF(11, 5), QPointF(3, 5));
         }},
        {"ButtonPunkt", [](QPainter& p) {   // auxiliary point
             p.drawLine(QPointF(10, 2), QPointF(10, 18));
             p.drawLine(QPointF(2, 10), QPointF(18, 10));
             p.setBrush(red);
             p.drawEllipse(QPointF(10, 10), 3, 3);
         }},
        {"SpeedButton23", [](QPainter& p) {   // database: a cylinder
             p.setBrush(QColor(220, 230, 245));
             p.drawRect(QRectF(4, 5, 12, 11));
             p.drawEllipse(QRectF(4, 13, 12, 5));
             // The body is filled again without an outline to hide the upper half of the bottom
             // ellipse, leaving only its front edge visible. The ink pen must come back before the
             // lid, which is drawn last to cover the top edge of the body.
             p.setPen(Qt::NoPen);
             p.drawRect(QRectF(4.5, 6, 11, 9));
             p.setPen(QPen(ink, 1));
             p.drawEllipse(QRectF(4, 2, 12, 5));
         }},
        {"SpeedButton22", [](QPainter& p) {   // scale: a ruler
             p.setBrush(QColor(250, 230, 150));
             p.drawRect(QRectF(1, 7, 18, 7));
             // Ticks stand at odd x from 3 to 17, and every second one is longer: 5, 9, 13 and 17
             // reach y = 11, the others 9.5.
             for (int x = 3; x <= 17; x += 2)
                 p.drawLine(QPointF(x, 7), QPointF(x, x % 4 == 1 ? 11 : 9.5));
         }},
        {"SpeedButton32", [](QPainter& p) {   // warnings and errors
             p.setBrush(QColor(255, 210, 0));
             p.drawPolygon(QPolygonF({QPointF(10, 2), QPointF(18.5, 17), QPointF(1.5, 17)}));
             // The thicker pen comes after the triangle, so that only the exclamation mark gets
             // it; a point is drawn as wide as the pen, which makes the dot.
             p.setPen(QPen(ink, 2));
             p.drawLine(QPointF(10, 7), QPointF(10, 12));
             p.drawPoint(QPointF(10, 14.8));
         }},
        {"SpeedButton24", [](QPainter& p) {   // load reactions of the bearings
             p.setBrush(Qt::white);
             support(p, 10, 9);
             // The pen turns red only after the support is drawn, which keeps its ink outline,
             // while the arrow takes the red for its line and head.
             p.setPen(QPen(red, 1.5));
             arrow(p, QPointF(10, 8), QPointF(10, 1));
         }},
        {"SpeedButton7", [](QPainter& p) { bars(p); }},   // results
        {"SpeedButton28", [](QPainter& p) { bolt(p, QPointF(11, 3), 1.3); }},   // automatic recalculation
        {"SpeedButton25", [](QPainter& p) {   // results with one recalculation
             bars(p);
             // Drawn after the bars, because the lower tip at (15.2, 9.8) reaches into the third
             // bar.
             bolt(p, QPointF(16, 1), 0.8);
         }},
        {"SpeedButton12", [](QPainter& p) {   // span table
             p.setBrush(Qt::white);
             p.drawRect(QRectF(2, 3, 16, 14));
             for (double y : {7.5, 12.0})
                 p.drawLine(QPointF(2, y), QPointF(18, y));
             p.drawLine(QPointF(8, 3), QPointF(8, 17));
         }},
        {"SpeedButton20", [](QPainter& p) {   // loads
             p.setPen(QPen(red, 1.3));
             for (double x : {4.0, 10.0, 16.0})
                 arrow(p, QPointF(x, 2), QPointF(x, 13));
             p.setPen(QPen(ink, 1));
             p.drawLine(QPointF(1, 16), QPointF(19, 16));
         }},
        {"SpeedButton2", [](QPainter& p) { i_beam(p, QRectF(4, 3, 12, 14)); }},   // beam
        {"SpeedButton9", [](QPainter& p) {   // frame system: a portal
             p.setBrush(steel);
             p.drawRect(QRectF(2, 3, 16, 3));
             p.drawRect(QRectF(3, 6, 3, 12));
             p.drawRect(QRectF(14, 6, 3, 12));
         }},
        {"SpeedButton19", [](QPainter& p) {   // the firm's components: a bracket
             p.setBrush(steel);
             p.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(6, 2), QPointF(6, 12), QPointF(17, 12), QPointF(17, 15),
                                      QPointF(3, 15)}));
             p.drawLine(QPointF(6, 5), QPointF(14, 12));
         }},
        {"SpeedButton21", [](QPainter& p) {   // general bearings
             p.setBrush(Qt::white);
             support(p, 10, 6);
             p.drawLine(QPointF(2, 6), QPointF(18, 6));
         }},
        {"SpeedButton4", [](QPainter& p) {   // construction levels
             p.setPen(QPen(blue, 2));
             for (double y : {4.0, 10.0, 16.0})
                 p.drawLine(QPointF(2, y), QPointF(18, y));
         }},
        {"SpeedButton18", [](QPainter& p) {   // building body: wall, ceiling, floor
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(2, 2, 16, 3));
             p.drawRect(QRectF(2, 15, 16, 3));
             p.drawRect(QRectF(2, 5, 3, 10));
         }},
        {"SpeedButton58", [](QPainter& p) {   // check the bearing reaction force
             p.setBrush(Qt::white);
             // The support sits 2 left of the middle to leave room for the tick on the right.
             support(p, 8, 9);
             p.setPen(QPen(QColor(0, 140, 0), 2));
             p.drawPolyline(QPolygonF({QPointF(11, 5), QPointF(14, 8), QPointF(19, 1)}));
         }},
        {"SpeedButton64", [](QPainter& p) {   // visibility of the levels: an eye
             p.setBrush(Qt::white);
             QPainterPath eye;
             eye.moveTo(1, 10);
             // A quadratic curve goes only halfway to its control point: with the control at y = 1
             // the lid peaks at 5.5, and the lower one at 14.5. The pupil, from 7 to 13, fits
             // between them.
             eye.quadTo(10, 1, 19, 10);
             eye.quadTo(10, 19, 1, 10);
             p.drawPath(eye);
             p.setBrush(blue);
             p.drawEllipse(QPointF(10, 10), 3, 3);
         }},
        {"SpeedButton31", [](QPainter& p) {   // anchor overview: an anchor in the wall
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(2, 2, 5, 16));
             p.setBrush(steel);
             p.drawRect(QRectF(7, 8.5, 11, 3));
             p.drawLine(QPointF(9, 8.5), QPointF(9, 11.5));
             p.drawLine(QPointF(12, 8.5), QPointF(12, 11.5));
         }},
        {"SpeedButton27", [](QPainter& p) {   // buckling of the struts: a bowed member under load
             // Without an empty brush the open curve would be closed by a straight line and
             // filled.
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(blue, 2));
             QPainterPath bow;
             bow.moveTo(10, 4);
             bow.quadTo(17, 11, 10, 18);
             p.drawPath(bow);
             p.setPen(QPen(red, 1.3));
             // The arrow is as long as its head, so it shows as a plain triangle whose tip touches
             // the upper end of the member.
             arrow(p, QPointF(10, 0), QPointF(10, 4));
         }},
        {"SpeedButton62", [](QPainter& p) {   // parts list
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 2, 12, 16));
             for (double y : {6.0, 9.5, 13.0})
                 p.drawLine(QPointF(6, y), QPointF(14, y));
         }},
        {"SpeedButton65", [](QPainter& p) {   // utilisation in per cent
             p.setPen(QPen(ink, 1.5));
             p.drawLine(QPointF(15, 3), QPointF(5, 17));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(6, 6), 2.5, 2.5);
             p.drawEllipse(QPointF(14, 14), 2.5, 2.5);
         }},
    };
    return m;
}

// Looks up a TImage in the picture store by its object name. A missing store, a missing image or
// an empty picture all give a null image, which tells tool_row_glyph to draw its own. A stored
// picture keeps its own size and is not fitted to glyph_size here.
QImage store_glyph(const char* name)
{
    if (!speicher)
        return {};
    auto* image = speicher->findChild<TImage*>(QLatin1String(name));
    if (!image || image->Picture()->empty())
        return {};
    return image->Picture()->Graphic()->toImage();
}

}

// Draws a 16 by 16 picture frame: with hills and a sun on light blue when shown is true, grey and
// struck through in red when it is false.
QImage picture_toggle_glyph(bool shown)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1));
    p.setBrush(shown ? QColor(200, 230, 255) : QColor(235, 235, 235));
    // Edges on half coordinates let the 1 wide pen cover whole pixels, which keeps the frame sharp
    // despite antialiasing.
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    if (shown) {
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6, 7), QPointF(9, 11), QPointF(11, 9), QPointF(14, 13)}));
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QPointF(11, 5.5), 1.5, 1.5);
    } else {
        p.setPen(QPen(red, 1.5));
        p.drawLine(QPointF(3, 12), QPointF(13, 4));
    }
    return image;
}

// Returns the picture for a button name. A name that is not in the table gives a null image, so
// callers must be ready for one.
QImage tool_row_glyph(const QString& button)
{
    // The buttons whose pictures the construction kind changes start with
    // the picture store's, when the store is there already.
    QImage stored;
    if (button == QLatin1String("SpeedButton31"))
        stored = store_glyph("ImageAnker");
    else if (button == QLatin1String("SpeedButton27"))
        stored = store_glyph("ImageKnick");
    else if (button == QLatin1String("SpeedButton62"))
        stored = store_glyph("ST_Liste");
    // The image is still null here for every other button, and for these three when the store has
    // nothing to offer; both cases go on to the drawn pictures.
    if (!stored.isNull())
        return stored;
    const auto it = painters().find(button);
    if (it == painters().end())
        return {};
    QImage image(glyph_size, glyph_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // This is the starting state the painters count on; those that set no pen of their own draw
    // with this one.
    p.setPen(QPen(ink, 1));
    it->second(p);
    return image;
}
