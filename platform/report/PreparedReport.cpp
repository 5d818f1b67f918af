/*
 * Paints the finished pages of a report onto a painter. paint_page() goes through a page's items
 * in order and picks the paint() overload for each type. paint_page_at() first scales layout units
 * to the device's resolution, and render_page() does the same onto a white image. Each level saves
 * and restores the painter, so the caller's state survives.
 */
#include "PreparedReport.h"

#include "Graphics.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace report {

QFont report_font(const TextStyle& style)
{
    QFont f(map_font_family(style.fontName));
    // Sizes are in layout units, not device pixels: 10 pt is 352.8 units and is rounded to 353.
    // The lower limit of 1 is there because Qt rejects a pixel size of 0.
    f.setPixelSize(std::max(1, int(std::lround(style.fontSize * kUnitsPerPoint))));
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    // Hinting would fit glyphs to the pixel grid of one device; without it
    // the same text measures the same in the preview, the PDF and on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

// 50 layout units at the sides and 25 above and below.
double text_padding_x() { return 0.5 * kUnitsPerMm; }
double text_padding_y() { return 0.25 * kUnitsPerMm; }

namespace {

void paint_frame(QPainter& p, const QRectF& r, const Frame& f)
{
    if (!f.any())
        return;
    QPen pen(f.color, f.widthMm * kUnitsPerMm);
    // Square caps reach half the pen's width past each end, so two sides drawn as separate lines
    // fill their common corner.
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    // A brush left over from earlier painting would make drawRect() cover what lies inside the
    // frame.
    p.setBrush(Qt::NoBrush);
    if (f.left && f.top && f.right && f.bottom) {
        p.drawRect(r);
        return;
    }
    if (f.left)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (f.top)
        p.drawLine(r.topLeft(), r.topRight());
    if (f.right)
        p.drawLine(r.topRight(), r.bottomRight());
    if (f.bottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

void paint_fill(QPainter& p, const QRectF& r, const QColor& fill)
{
    if (fill.isValid() && fill.alpha() > 0)
        p.fillRect(r, fill);
}

void paint(QPainter& p, const PreparedText& t)
{
    // The order matters: fill first, then text, then the frame on top, so the fill hides neither.
    paint_fill(p, t.rect, t.fill);
    if (t.layout) {
        p.setPen(t.color);
        for (int i = t.firstLine; i < t.firstLine + t.lineCount; ++i)
            t.layout->lineAt(i).draw(&p, t.origin);
    }
    paint_frame(p, t.rect, t.frame);
}

void paint(QPainter& p, const PreparedPicture& pic, const PictureStandIns* standIns)
{
    if (!pic.image.isNull()) {
        const QImage* image = &pic.image;
        if (standIns)
            if (const auto it = standIns->find(pic.image.cacheKey()); it != standIns->end())
                image = &it->second;
        p.save();
        // Intersecting keeps a clip the caller has set. It ends with restore(), because the
        // frame's pen reaches half its width outside the box and would be cut.
        p.setClipRect(pic.box, Qt::IntersectClip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(pic.target, *image);
        p.restore();
    }
    paint_frame(p, pic.box, pic.frame);
}

void paint(QPainter& p, const PreparedLine& l)
{
    QPen pen(l.color, l.width);
    // Flat caps end the line exactly at its end points.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(l.line);
}

void paint(QPainter& p, const PreparedRect& r)
{
    paint_fill(p, r.rect, r.fill);
    paint_frame(p, r.rect, r.frame);
}

}  // namespace

void paint_page(QPainter& painter, const PreparedPage& page, const PictureStandIns* standIns)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Later items cover earlier ones, so the list order is the stacking order.
    for (const PreparedItem& item : page.items) {
        if (const auto* picture = std::get_if<PreparedPicture>(&item))
            paint(painter, *picture, standIns);
        else
            std::visit([&painter](const auto& i) {
                // The visitor is compiled for every type in the variant. Pictures have no paint()
                // with two arguments, so this branch must be dropped at compile time for them.
                if constexpr (!std::is_same_v<std::decay_t<decltype(i)>, PreparedPicture>)
                    paint(painter, i);
            }, item);
    }
    painter.restore();
}

void paint_page_at(QPainter& painter, const PreparedPage& page, double dpi, const PictureStandIns* standIns)
{
    painter.save();
    // At 254 dpi this is 0.1 pixel per unit, so a paper 21000 units wide covers 2100 pixels.
    const double scale = dpi / 25.4 / kUnitsPerMm;
    painter.scale(scale, scale);
    paint_page(painter, page, standIns);
    painter.restore();
}

QImage render_page(const PreparedPage& page, double dpi)
{
    const double px_per_mm = dpi / 25.4;
    // 210 mm at 96 dpi gives 793.7, rounded to 794 pixels. At least 1 is kept, since an image
    // without pixels cannot be painted on.
    const QSize size(std::max(1, int(std::lround(page.sizeMm.width() * px_per_mm))),
                     std::max(1, int(std::lround(page.sizeMm.height() * px_per_mm))));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    paint_page_at(painter, page, dpi);
    return image;
}

QStringList page_texts(const PreparedPage& page)
{
    QStringList texts;
    // Other items are skipped, so an index in this list is not an index into page.items.
    for (const PreparedItem& item : page.items)
        if (const auto* t = std::get_if<PreparedText>(&item))
            texts << t->text;
    return texts;
}

}  // namespace report
