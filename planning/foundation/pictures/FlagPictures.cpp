/*
 * Turns a country code into a flag image of the size asked for. flag_picture prepares a white
 * canvas, draw_flag picks the pattern for the code, and the helpers paint it in fractions of the
 * given rectangle, so the same code serves different sizes. Layers go from back to front, so the
 * order of the fills matters. The helpers share one painter and may leave their pen and brush set
 * on it; whoever draws next has to set its own.
 */
#include "FlagPictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

namespace {

const QColor black(0, 0, 0), white(255, 255, 255), red(213, 43, 30), gold(255, 204, 0),
    blue(0, 57, 166), green(0, 146, 70), navy(1, 33, 105), carmine(158, 48, 57), yellow(241, 191, 0),
    hu_green(67, 111, 77), nl_blue(33, 70, 139), pt_green(0, 102, 0);

// Horizontal bands of the given relative heights.
void bands(QPainter& p, const QRectF& r, const std::vector<std::pair<QColor, double>>& b)
{
    // Heights are shares of their sum: 2, 1 and 2 on 30 pixels give bands of 12, 6 and 12. The
    // extra 0.5 makes neighbours overlap, so that antialiasing leaves no light seam; the next band
    // covers it.
    double total = 0;
    for (const auto& x : b)
        total += x.second;
    double y = r.top();
    for (const auto& x : b) {
        const double h = r.height() * x.second / total;
        p.fillRect(QRectF(r.left(), y, r.width(), h + 0.5), x.first);
        y += h;
    }
}

void columns(QPainter& p, const QRectF& r, const std::vector<std::pair<QColor, double>>& b)
{
    // The same share rule from left to right: 2 and 3 on a width of 45 give 18 and 27.
    double total = 0;
    for (const auto& x : b)
        total += x.second;
    double x0 = r.left();
    for (const auto& x : b) {
        const double w = r.width() * x.second / total;
        p.fillRect(QRectF(x0, r.top(), w + 0.5, r.height()), x.first);
        x0 += w;
    }
}

void union_flag(QPainter& p, const QRectF& r)
{
    p.fillRect(r, navy);
    // One unit is a thirtieth of the height, so 1 pixel at 45 by 30. The white diagonals are 6
    // units wide with red ones of 2 on them. The upright cross, 10 units of white under 6 of red,
    // must come last to cover the point where the diagonals meet.
    const double u = r.height() / 30.0;
    p.setPen(QPen(white, 6 * u));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, 2 * u));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    const QPointF c = r.center();
    p.fillRect(QRectF(r.left(), c.y() - 5 * u, r.width(), 10 * u), white);
    p.fillRect(QRectF(c.x() - 5 * u, r.top(), 10 * u, r.height()), white);
    p.fillRect(QRectF(r.left(), c.y() - 3 * u, r.width(), 6 * u), red);
    p.fillRect(QRectF(c.x() - 3 * u, r.top(), 6 * u, r.height()), red);
}

void nordic_cross(QPainter& p, const QRectF& r)
{
    p.fillRect(r, red);
    // With 16 units to the height, the white bar runs from unit 6 to 10 and the blue one inside it
    // from 7 to 9.
    const double u = r.height() / 16.0;
    const double x = r.left() + 6 * u;
    const double y = r.top() + 6 * u;
    p.fillRect(QRectF(r.left(), y, r.width(), 4 * u), white);
    p.fillRect(QRectF(x, r.top(), 4 * u, r.height()), white);
    p.fillRect(QRectF(r.left(), y + u, r.width(), 2 * u), navy);
    p.fillRect(QRectF(x + u, r.top(), 2 * u, r.height()), navy);
}

// A small shield with a white double cross (Slovakia) or white peaks (Slovenia).
void shield(QPainter& p, const QRectF& r, bool slovakia)
{
    // On a rectangle 30 high the shield is 18.6 high and 14.88 wide, starts at a fifth of the
    // width and is centred in the height.
    const double h = r.height() * 0.62;
    const double w = h * 0.8;
    const QRectF s(r.left() + r.width() * 0.2, r.top() + (r.height() - h) / 2, w, h);
    QPainterPath path;
    path.moveTo(s.topLeft());
    path.lineTo(s.topRight());
    path.lineTo(s.right(), s.top() + h * 0.55);
    path.quadTo(s.right(), s.bottom(), s.center().x(), s.bottom());
    path.quadTo(s.left(), s.bottom(), s.left(), s.top() + h * 0.55);
    path.closeSubpath();
    p.setPen(QPen(white, 1));
    p.setBrush(slovakia ? red : blue);
    p.drawPath(path);
    const double cx = s.center().x();
    if (slovakia) {
        p.fillRect(QRectF(cx - w * 0.06, s.top() + h * 0.12, w * 0.12, h * 0.6), white);
        p.fillRect(QRectF(cx - w * 0.3, s.top() + h * 0.3, w * 0.6, h * 0.09), white);
        p.fillRect(QRectF(cx - w * 0.22, s.top() + h * 0.45, w * 0.44, h * 0.09), white);
    } else {
        QPolygonF peaks;
        peaks << QPointF(s.left() + w * 0.15, s.top() + h * 0.65) << QPointF(cx - w * 0.15, s.top() + h * 0.4)
              << QPointF(cx, s.top() + h * 0.25) << QPointF(cx + w * 0.15, s.top() + h * 0.4)
              << QPointF(s.right() - w * 0.15, s.top() + h * 0.65);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPolygon(peaks);
    }
}

void draw_flag(QPainter& p, const QString& code, const QRectF& r)
{
    if (code == QLatin1String("DE"))
        bands(p, r, {{black, 1}, {red, 1}, {gold, 1}});
    else if (code == QLatin1String("GB"))
        union_flag(p, r);
    else if (code == QLatin1String("PL"))
        bands(p, r, {{white, 1}, {red, 1}});
    else if (code == QLatin1String("IT"))
        columns(p, r, {{green, 1}, {white, 1}, {red, 1}});
    else if (code == QLatin1String("RU"))
        bands(p, r, {{white, 1}, {blue, 1}, {red, 1}});
    else if (code == QLatin1String("CZ")) {
        bands(p, r, {{white, 1}, {red, 1}});
        // The painter's default pen would give the wedge a black outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(17, 69, 126));
        p.drawPolygon(QPolygonF() << r.topLeft() << QPointF(r.left() + r.width() / 2, r.center().y())
                                  << r.bottomLeft());
    } else if (code == QLatin1String("FR"))
        columns(p, r, {{blue, 1}, {white, 1}, {red, 1}});
    else if (code == QLatin1String("LV"))
        bands(p, r, {{carmine, 2}, {white, 1}, {carmine, 2}});
    else if (code == QLatin1String("HU"))
        bands(p, r, {{red, 1}, {white, 1}, {hu_green, 1}});
    else if (code == QLatin1String("ES"))
        bands(p, r, {{red, 1}, {yellow, 2}, {red, 1}});
    else if (code == QLatin1String("SK")) {
        bands(p, r, {{white, 1}, {blue, 1}, {red, 1}});
        shield(p, r, true);
    } else if (code == QLatin1String("SI")) {
        bands(p, r, {{white, 1}, {blue, 1}, {red, 1}});
        // The reduced rectangle makes the shield smaller and moves it up: 45 by 30 becomes 31.5 by
        // 21, so the shield is 13.02 high and starts 3.99 below the top.
        shield(p, QRectF(r.left(), r.top(), r.width() * 0.7, r.height() * 0.7), false);
    } else if (code == QLatin1String("NL"))
        bands(p, r, {{red, 1}, {white, 1}, {nl_blue, 1}});
    else if (code == QLatin1String("NO"))
        nordic_cross(p, r);
    else if (code == QLatin1String("PT")) {
        columns(p, r, {{pt_green, 2}, {red, 3}});
        const double d = r.height() * 0.45;
        p.setPen(QPen(gold, qMax(1.0, d / 8)));
        p.setBrush(Qt::NoBrush);
        // The ring is centred on the border of the two columns, 0.4 of the width, which is 18 of
        // 45.
        p.drawEllipse(QPointF(r.left() + r.width() * 0.4, r.center().y()), d / 2, d / 2);
    } else
        p.fillRect(r, QColor(192, 192, 192));
}

}

QImage flag_picture(const QString& code, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    // draw_flag compares with regard to case, so "gb" has to become "GB" first.
    draw_flag(p, code.toUpper(), r);
    // A thin grey edge keeps white flag parts apart from the dialog's face.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(128, 128, 128));
    // A brush left over from the wedge or the shield would fill the whole flag.
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the width and height given, so 39 by 22
    // frames a picture of 40 by 23.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return image;
}

QSize language_flag_size()
{
    return QSize(40, 23);
}

QSize country_flag_size()
{
    return QSize(45, 30);
}
