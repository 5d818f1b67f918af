/*
 * Paints small pictures into images by name. A name is looked up first in a static table of
 * paintings built here and then through component_glyph; a name found in neither gets a plain grey
 * frame. Most paintings come from factory functions that return a lambda, so sizes, colours and
 * labels are fixed when the table is built, while the pixel size arrives with each drawing. The
 * shared section and arrow helpers change the painter's pen and brush without restoring them, so a
 * painting must set its own before it draws on. For an image control the work is handed over as a
 * drawer that runs later.
 */
#include "StorePictures.h"

#include "Canvas.h"
#include "PaintControls.h"
#include "StorePainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <map>

namespace store_drawing {

// Uses the pen the caller has set for line, outline and fill, and leaves the brush in that pen's
// colour. The two points must differ, since the direction is divided by their distance.
void arrow(QPainter& p, QPointF from, QPointF to, double head)
{
    p.drawLine(from, to);
    // d is the unit vector along the line and n the same turned a quarter. From (0,0) to (10,0)
    // with head 4, d is (1,0) and n is (0,1), so the head has its tip at (10,0) and its base
    // corners at (6,2) and (6,-2).
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({to, to - d * head + n * head / 2, to - d * head - n * head / 2}));
}

// An I section standing upright, as seen end on.
void i_section(QPainter& p, QRectF r)
{
    // Proportions follow the rectangle rather than a catalogue size: in a height of 14 each flange
    // is 2 thick, in a width of 16 the web is 2.
    const double t = r.height() / 7, web = r.width() / 8;
    QPainterPath path;
    path.addRect(r.left(), r.top(), r.width(), t);
    path.addRect(r.left(), r.bottom() - t, r.width(), t);
    path.addRect(r.center().x() - web / 2, r.top() + t, web, r.height() - 2 * t);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(steel);
    // Merging the three touching rectangles lets the pen run round one outline; drawn as they are,
    // lines would cross where web and flanges meet.
    p.drawPath(path.simplified());
}

void c_section(QPainter& p, QRectF r, bool double_rail)
{
    // A width of 48 gives walls of 4 and lips of 12; below a width of 24 the wall stays at 2
    // pixels so that it remains visible.
    const double t = std::max(2.0, r.width() / 12), lip = r.width() / 4;
    auto one = [&](QRectF b) {
        QPolygonF c({b.topLeft(), QPointF(b.left() + lip, b.top()), QPointF(b.left() + lip, b.top() + t),
                     QPointF(b.left() + t, b.top() + t), QPointF(b.left() + t, b.bottom() - t),
                     QPointF(b.right() - t, b.bottom() - t), QPointF(b.right() - t, b.top() + t),
                     QPointF(b.right() - lip, b.top() + t), QPointF(b.right() - lip, b.top()), b.topRight(),
                     b.bottomRight(), b.bottomLeft()});
        p.drawPolygon(c);
    };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(steel);
    if (!double_rail) {
        one(r);
        return;
    }
    const double half = r.height() / 2;
    one(QRectF(r.left(), r.top(), r.width(), half));
    p.save();
    // Translation and flip together map y to top + bottom - y, which mirrors about the middle of
    // r. With r from 10 to 50, the upper half 10 to 30 lands on 50 to 30, so the backs meet at 30
    // and the second rail opens downwards.
    p.translate(0, r.top() + r.bottom());
    p.scale(1, -1);
    one(QRectF(r.left(), r.top(), r.width(), half));
    p.restore();
}

// The sizes are captured by value because the painting runs long after this call has returned. The
// horizontal flag swaps width and height, so it makes no difference for a square profile.
Painting frame_profile(double w_mm, double h_mm, bool horizontal)
{
    return [=](QPainter& p, double w, double h) {
        const double a = horizontal ? h_mm : w_mm, b = horizontal ? w_mm : h_mm;
        // The tighter direction sets the scale, leaving a margin of a tenth on each side there. A
        // 100 x 160 profile in 100 x 100 pixels gives k = 0.8 * 0.625 = 0.5, so it is drawn 50 x
        // 80.
        const double k = 0.8 * std::min(w / a, h / b);
        const QRectF r((w - a * k) / 2, (h - b * k) / 2, a * k, b * k);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(steel);
        p.drawRect(r);
        p.setBrush(Qt::white);
        // Each slot is a white square centred one slot width inside its face, which leaves half a
        // slot width of steel between it and the edge.
        const double slot = std::min(r.width(), r.height()) / 6;
        for (QPointF c : {QPointF(r.center().x(), r.top() + slot), QPointF(r.center().x(), r.bottom() - slot),
                          QPointF(r.left() + slot, r.center().y()), QPointF(r.right() - slot, r.center().y())})
            p.drawRect(QRectF(c.x() - slot / 2, c.y() - slot / 2, slot, slot));
    };
}

}  // namespace store_drawing

namespace {

using namespace store_drawing;

// Leaves the font and the pen changed, even for an empty string. The pixel size is cut to a whole
// number and held at 6 or more, as Qt does not accept a size of zero or less.
void text(QPainter& p, const QRectF& r, const QString& s, double px, QColor c = Qt::black)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, int(px)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, s);
}

// A force arrow on a member: the member line and the arrow towards it.
Painting force(QPointF from, QPointF to, bool member_horizontal)
{
    return [=](QPainter& p, double w, double h) {
        p.setPen(QPen(Qt::black, 2));
        if (member_horizontal)
            p.drawLine(QPointF(2, h / 2), QPointF(w - 2, h / 2));
        else
            p.drawLine(QPointF(w / 2, 2), QPointF(w / 2, h - 2));
        p.setPen(QPen(Qt::red, 2));
        arrow(p, QPointF(from.x() * w, from.y() * h), QPointF(to.x() * w, to.y() * h), 7);
    };
}

void flag(QPainter& p, double w, double h, std::initializer_list<QColor> stripes)
{
    // Each stripe is filled one pixel deeper than its band so that fractional edges show no gap;
    // the next stripe covers the surplus. With three stripes in 12 pixels the fills start at 0, 4
    // and 8 and are 5 deep, the last one being clipped by the picture.
    const double band = h / stripes.size();
    double y = 0;
    for (const QColor& c : stripes) {
        p.fillRect(QRectF(0, y, w, band + 1), c);
        y += band;
    }
    p.setPen(Qt::darkGray);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, w - 1, h - 1));
}

Painting rail(double w_mm, double h_mm, bool aluminium, bool double_rail)
{
    return [=](QPainter& p, double w, double h) {
        // A double rail counts twice its single height here, because c_section splits the
        // rectangle into two halves. For 41 x 62 doubled in 50 x 62 pixels, k is 0.8 * 62 / 124 =
        // 0.4 and the pair is 49.6 high.
        const double k = 0.8 * std::min(w / w_mm, h / (double_rail ? 2 * h_mm : h_mm));
        const double rw = w_mm * k, rh = (double_rail ? 2 : 1) * h_mm * k;
        c_section(p, QRectF((w - rw) / 2, (h - rh) / 2, rw, rh), double_rail);
        text(p, QRectF(0, h - 14, w, 14), aluminium ? QStringLiteral("ALU") : QString(), 10, Qt::darkBlue);
    };
}

Painting portal(bool from_ceiling)
{
    return [=](QPainter& p, double w, double h) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QBrush(Qt::gray, Qt::BDiagPattern));
        const double base = from_ceiling ? 0 : h - 8;
        p.drawRect(QRectF(0, base, w - 1, 8));
        p.setBrush(steel);
        // The posts start at the hatched strip and the beam closes their free end. At a height of
        // 40 the ceiling form has posts from 8 to 30 with the beam at 24, the floor form posts
        // from 10 to 32 with the beam at 10.
        const double top = from_ceiling ? 8 : h * 0.25, bottom = from_ceiling ? h * 0.75 : h - 8;
        p.drawRect(QRectF(w * 0.2, top, 6, bottom - top));
        p.drawRect(QRectF(w * 0.8 - 6, top, 6, bottom - top));
        const double beam = from_ceiling ? bottom - 6 : top;
        p.drawRect(QRectF(w * 0.2, beam, w * 0.6, 6));
    };
}

Painting tab(QColor colour, const QString& label)
{
    return [=](QPainter& p, double w, double h) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
        text(p, QRectF(0, 0, w, h), label, h * 0.7, Qt::white);
    };
}

Painting logo(QColor colour, const QString& label)
{
    // The inset of 2 keeps the 2 pixel wide rim, half of which lies outside the ellipse, within
    // the picture.
    return [=](QPainter& p, double w, double h) {
        p.setPen(QPen(colour.darker(), 2));
        p.setBrush(colour);
        p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
        text(p, QRectF(0, 0, w, h), label, h * 0.4, Qt::white);
    };
}

// The table is built on the first call and then kept, so references and iterators into it stay
// valid. Keys match exactly, including case, and of two entries with the same key only the first
// would count.
const std::map<QString, Painting>& paintings()
{
    static const std::map<QString, Painting> all = {
        {"ImageTab0", tab(QColor(0, 90, 160), QStringLiteral("Statik"))},
        {"ImageTabFeuer", [](QPainter& p, double w, double h) {
             tab(QColor(200, 30, 20), QString())(p, w, h);
             p.setBrush(QColor(255, 200, 0));
             // Needed again after the tab, whose label call leaves a white pen that would outline
             // the flame.
             p.setPen(Qt::NoPen);
             p.drawPolygon(QPolygonF({QPointF(w / 2, 1), QPointF(w / 2 + 5, h - 2), QPointF(w / 2 - 5, h - 2)}));
             text(p, QRectF(0, 0, w / 2 - 5, h), QStringLiteral("F"), h * 0.7, Qt::white);
         }},
        {"ImageTab1", tab(QColor(0, 128, 128), QStringLiteral("FP"))},
        {"ImageTab2", tab(QColor(120, 80, 20), QStringLiteral("Kat"))},
        {"ImageTab4", tab(QColor(0, 128, 0), QStringLiteral("?"))},
        {"ImageTab5", tab(QColor(90, 90, 90), QStringLiteral("Bsp"))},
        {"Imagezelmor", [](QPainter& p, double w, double h) {
             tab(QColor(60, 60, 140), QString())(p, w, h);
             i_section(p, QRectF(w / 2 - 6, 2, 12, h - 4));
         }},
        {"S4", logo(QColor(0, 90, 160), QStringLiteral("S"))},
        {"Ovrik", logo(QColor(160, 90, 0), QStringLiteral("K"))},
        {"ImageKnick", [](QPainter& p, double w, double h) {
             p.setPen(QPen(Qt::black, 2));
             QPainterPath bow(QPointF(w / 2, 1));
             // The curve passes midway between its chord and the control point: at a width of 16
             // the control lies at x = 14, the chord at 8 and the belly at 11.
             bow.quadTo(QPointF(w - 2, h / 2), QPointF(w / 2, h - 1));
             p.drawPath(bow);
             p.setPen(QPen(Qt::red, 1));
             arrow(p, QPointF(w / 2, 0), QPointF(w / 2, 5), 4);
         }},
        {"ImageAnker", [](QPainter& p, double w, double h) {
             p.fillRect(QRectF(0, h - 5, w, 5), QColor(180, 180, 180));
             p.setPen(QPen(Qt::black, 2));
             p.drawLine(QPointF(w / 2, 2), QPointF(w / 2, h - 1));
             p.drawLine(QPointF(w / 2 - 4, 3), QPointF(w / 2 + 4, 3));
             p.drawLine(QPointF(w / 2 - 3, h - 2), QPointF(w / 2 + 3, h - 4));
         }},
        {"Imagebslf_DE", [](QPainter& p, double w, double h) {
             flag(p, w, h, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)});
         }},
        {"Imagebslf_PL", [](QPainter& p, double w, double h) { flag(p, w, h, {Qt::white, QColor(220, 20, 60)}); }},
        {"ImageKRU", force({0.5, 0.05}, {0.5, 0.45}, true)},
        {"ImageKRO", force({0.5, 0.95}, {0.5, 0.55}, true)},
        {"ImageKRvL", force({0.05, 0.5}, {0.45, 0.5}, false)},
        {"ImageKRvR", force({0.95, 0.5}, {0.55, 0.5}, false)},
        {"IM_Zelmorh", [](QPainter& p, double w, double h) { i_section(p, QRectF(w * 0.1, h * 0.3, w * 0.8, h * 0.4)); }},
        // Turned a quarter, as the orientation button's glyph shows it.
        {"IM_Zelmorv", [](QPainter& p, double w, double h) {
             p.save();
             // With the origin at the centre, the quarter turn swaps the axes, so the rectangle's
             // width is taken from h and its height from w. In 20 x 30 pixels it is 24 by 8 before
             // the turn and fills 8 across by 24 down after it.
             p.translate(w / 2, h / 2);
             p.rotate(90);
             i_section(p, QRectF(-h * 0.4, -w * 0.2, h * 0.8, w * 0.4));
             p.restore();
         }},
        {"IM_27_4220_AL", rail(27, 42, true, false)},
        {"IM_41_3120_AL", rail(41, 31, true, false)},
        {"IM_41_4115", rail(41, 41, false, false)},
        {"IM_41_6230", rail(41, 62, false, false)},
        {"IM_41_6230D", rail(41, 62, false, true)},
        {"IM_80v", frame_profile(80, 80, false)},
        {"IM_100v", frame_profile(100, 100, false)},
        {"IM_160100v", frame_profile(100, 160, false)},
        {"IM_80h", frame_profile(80, 80, true)},
        {"IM_100h", frame_profile(100, 100, true)},
        // A lying member's section stands as the member carries it: the
        // section height the row is drawn with runs up the picture (the
        // 80/30 and the 100/160 stand upright about the strong axis and
        // lie flat, turned, about the weak one).
        {"IM_100160h", frame_profile(100, 160, false)},
        {"IM_3080h", frame_profile(30, 80, false)},
        {"IM_8030h", frame_profile(80, 30, false)},
        {"IM_8030v", frame_profile(30, 80, false)},
        {"IM_160100h", frame_profile(160, 100, false)},
        // The editor's marker of the pointer's place on the ruler: a red
        // wedge pointing down at the scale.
        {"IM_Lineal", [](QPainter& p, double w, double h) {
             p.setPen(QPen(QColor(160, 0, 0), 1));
             p.setBrush(QColor(220, 0, 0));
             p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(w - 1, 1), QPointF(w / 2, h - 1)}));
         }},
        // The point capacity beside its value: a load on a point of a rail.
        {"IM_Punktlast", [](QPainter& p, double w, double h) {
             p.fillRect(QRectF(1, h * 0.72, w - 2, h * 0.2), steel);
             p.setPen(QPen(Qt::black, 1));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(1, h * 0.72, w - 2, h * 0.2));
             p.setPen(QPen(Qt::red, 1.5));
             p.setBrush(Qt::red);
             arrow(p, QPointF(w / 2, 1), QPointF(w / 2, h * 0.7), 4);
         }},
        // The profile holder's one position: hung from the ceiling, a rail
        // held in its jaws.
        {"IM_Profilhalter", [](QPainter& p, double w, double h) {
             p.fillRect(QRectF(0, 0, w, h * 0.18), QColor(205, 205, 205));
             p.setPen(QPen(Qt::black, 1));
             p.drawLine(QPointF(0, h * 0.18), QPointF(w, h * 0.18));
             p.setBrush(steel);
             p.drawRect(QRectF(w * 0.2, h * 0.18, w * 0.6, h * 0.12));
             p.drawLine(QPointF(w * 0.22, h * 0.3), QPointF(w * 0.22, h * 0.62));
             p.drawLine(QPointF(w * 0.78, h * 0.3), QPointF(w * 0.78, h * 0.62));
             // Drawn last and slightly narrower than the jaws, at 0.25 to 0.75 of the width
             // against 0.22 and 0.78, so the jaw lines stay visible beside the rail.
             c_section(p, QRectF(w * 0.25, h * 0.45, w * 0.5, h * 0.5), false);
         }},
        {"Image_FB", portal(false)},
        {"Image_DE", portal(true)},
    };
    return all;
}

}  // namespace

QImage store_picture(const QString& name, int w, int h)
{
    // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
    // The format carries no transparency, so the face colour shows wherever a painting leaves the
    // ground free.
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    img.fill(face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto it = paintings().find(name);
    if (it != paintings().end()) {
        it->second(p, w, h);
    } else if (const Painting* glyph = component_glyph(name)) {
        (*glyph)(p, w, h);
    } else {
        p.setPen(Qt::darkGray);
        p.drawRect(0, 0, w - 1, h - 1);
    }
    return img;
}

// The control's object name selects the picture, so it must be set before this call; renaming the
// control later does not change the picture.
void put_store_picture(TImage* image)
{
    put_store_picture(image, image->objectName());
}

// Name and size are captured by value at the call, so a later resize does not alter the size
// drawn. The drawer fills the control it is handed and does not keep the image pointer.
void put_store_picture(TImage* image, const QString& name)
{
    // Drawn when first shown or read, at the size the control has now: the
    // picture stores hold many pictures that a session never uses.
    image->setPictureDrawer([name, w = image->width(), h = image->height()](TImage* target) {
        TBitmap bitmap;
        bitmap.setImage(store_picture(name, w, h));
        target->Picture()->setGraphic(&bitmap);
    });
}
