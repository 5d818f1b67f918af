#include "Canvas.h"
#include "WholeFile.h"
#include "FailureReason.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTransform>
#include <QtEndian>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace {

QFont canvas_font(const TFont& font)
{
    // Plain pixels as the old canvas drew them: flood fills and colour keys
    // must not meet half-tone edges.
    QFont f = font.qfont();
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A canvas font with its metrics, made once per font: a paint writes
// thousands of labels in two or three fonts, and a font's metrics do not
// change while the program runs.
struct CanvasFont {
    QFont font;
    int ascent = 0;
    int height = 0;
};

struct CanvasFontKey {
    QString name;
    int height;
    TFontStyles style;
    bool operator==(const CanvasFontKey&) const = default;
};

CanvasFontKey canvas_font_key(const TFont& font)
{
    return {font.name(), font.height(), font.style()};
}

const CanvasFont& canvas_font_of(const TFont& font)
{
    thread_local std::vector<std::pair<CanvasFontKey, std::unique_ptr<CanvasFont>>> fonts;
    CanvasFontKey key = canvas_font_key(font);
    for (const auto& [k, f] : fonts)
        if (k == key)
            return *f;
    if (fonts.size() >= 64)
        fonts.clear();   // a program of ever new fonts starts over
    auto f = std::make_unique<CanvasFont>();
    f->font = canvas_font(font);
    const QFontMetrics fm(f->font);
    f->ascent = fm.ascent();
    f->height = fm.height();
    fonts.emplace_back(std::move(key), std::move(f));
    return *fonts.back().second;
}

struct CanvasTextKey {
    CanvasFontKey font;
    QString text;
    bool operator==(const CanvasTextKey&) const = default;
};

struct CanvasTextKeyHash {
    std::size_t operator()(const CanvasTextKey& k) const
    {
        return qHashMulti(0, k.font.name, k.font.height, k.font.style, k.text);
    }
};

// The advance of a text in the canvas font, measured once per font and text.
int canvas_text_width(const TFont& font, const QString& text)
{
    thread_local std::unordered_map<CanvasTextKey, int, CanvasTextKeyHash> widths;
    CanvasTextKey key{canvas_font_key(font), text};
    if (const auto it = widths.find(key); it != widths.end())
        return it->second;
    const int w = QFontMetrics(canvas_font_of(font).font).horizontalAdvance(text);
    if (widths.size() >= 8192)
        widths.clear();
    widths.emplace(std::move(key), w);
    return w;
}

// The glyphs of a text in the canvas font, shaped once: the labels of a
// paint repeat (loads, pipe sizes, scale marks) paint after paint. Laid
// out with the baseline at y = 0.
const QList<QGlyphRun>& canvas_glyphs(const TFont& font, const QString& text)
{
    thread_local std::unordered_map<CanvasTextKey, QList<QGlyphRun>, CanvasTextKeyHash> shaped;
    CanvasTextKey key{canvas_font_key(font), text};
    if (const auto it = shaped.find(key); it != shaped.end())
        return it->second;
    QTextLayout layout(text, canvas_font_of(font).font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    const qreal baseline = line.isValid() ? line.ascent() : 0;
    for (QGlyphRun& run : runs) {
        QList<QPointF> at = run.positions();
        for (QPointF& p : at)
            p.ry() -= baseline;
        run.setPositions(at);
    }
    if (shaped.size() >= 8192)
        shaped.clear();
    return shaped.emplace(std::move(key), std::move(runs)).first->second;
}

// The pixels a label sets, upright or turned by quarters, each row's runs
// relative to its start point, found once per font, turn and text by
// writing it on a scratch picture. Unusable where the font writes
// half-tones or reaches the scratch's edge.
struct TextRun {
    int y, x0, x1;   // x1 exclusive
};

struct TextMask {
    bool usable = false;
    std::vector<TextRun> runs;
};

TextMask make_text_mask(const TFont& font, int quarter, const QString& text)
{
    const CanvasFont& f = canvas_font_of(font);
    // The scratch holds the text's own box (glyphs may reach a line height
    // past the advance and the line), turned as the text turns, with a
    // blank pixel all round: a long label costs a long, low picture, never
    // a square one as wide as the text.
    const int reach = f.height + 4;
    const QRect upright(-reach, -reach, canvas_text_width(font, text) + 2 * reach, f.height + 2 * reach);
    QTransform turn;
    turn.rotate(-90.0 * quarter);
    const QRect turned = turn.mapRect(upright);
    const int ox = 1 - turned.left(), oy = 1 - turned.top();
    QImage scratch(turned.width() + 2, turned.height() + 2, QImage::Format_ARGB32);
    if (scratch.isNull())
        return TextMask{};
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(ox, oy);
        if (quarter != 0)
            p.rotate(-90.0 * quarter);
        p.setFont(f.font);
        p.setPen(QColor(Qt::black));
        for (const QGlyphRun& run : canvas_glyphs(font, text))
            p.drawGlyphRun(QPointF(0, f.ascent), run);
    }
    TextMask m;
    const int w = scratch.width(), h = scratch.height();
    // Most rows of the scratch picture hold no ink: they are passed over
    // whole, compared with a row of transparent pixels.
    const std::vector<QRgb> blank(size_t(w), 0);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        if (std::memcmp(line, blank.data(), size_t(w) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            if (a != 255 || x == 0 || y == 0 || x == w - 1 || y == h - 1)
                return TextMask{};
            if (!m.runs.empty() && m.runs.back().y == y - oy && m.runs.back().x1 == x - ox)
                ++m.runs.back().x1;
            else
                m.runs.push_back({y - oy, x - ox, x - ox + 1});
        }
    }
    m.usable = true;
    return m;
}

// quarter: the turn in quarters counter-clockwise, 0 to 3.
const TextMask& canvas_text_mask(const TFont& font, int quarter, const QString& text)
{
    thread_local std::unordered_map<CanvasTextKey, TextMask, CanvasTextKeyHash> by_quarter[4];
    auto& masks = by_quarter[quarter];
    CanvasTextKey key{canvas_font_key(font), text};
    if (const auto it = masks.find(key); it != masks.end())
        return it->second;
    TextMask m = make_text_mask(font, quarter, text);
    if (masks.size() >= 8192)
        masks.clear();
    return masks.emplace(std::move(key), std::move(m)).first->second;
}

// Whether opaque colours can be set straight into the image's pixels: the
// value the painter writes for them there. A shared image is left to the
// painter, which copies it first.
bool plain_pixels(const QImage& image)
{
    const QImage::Format f = image.format();
    // On a screen of higher density (a paint box's image then holds several
    // pixels per unit) only the painter knows which pixels a shape covers.
    return image.isDetached() && image.devicePixelRatio() == 1.0
           && (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied);
}

// The image's pixels that make up the canvas unit (x, y): one pixel, or on
// a screen of higher density the block that unit covers.
QRect unit_pixels(const QImage& image, int x, int y)
{
    const qreal r = image.devicePixelRatio();
    if (r == 1.0)
        return QRect(x, y, 1, 1);
    const int left = int(std::floor(x * r)), top = int(std::floor(y * r));
    return QRect(QPoint(left, top), QPoint(int(std::ceil((x + 1) * r)) - 1, int(std::ceil((y + 1) * r)) - 1));
}

// The canvas size in units.
QSize unit_size(const QImage& image)
{
    return image.devicePixelRatio() == 1.0 ? image.size() : image.deviceIndependentSize().toSize();
}

bool unit_valid(const QImage& image, int x, int y)
{
    const QSize s = unit_size(image);
    return x >= 0 && y >= 0 && x < s.width() && y < s.height();
}

void fill_pixels(QImage& image, QRect r, QRgb value)
{
    r &= image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + r.left(), line + r.right() + 1, value);
    }
}

Qt::BrushStyle qt_brush_style(TBrushStyle s)
{
    switch (s) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// The image with every pixel of the key colour made transparent.
QImage keyed_image(const QImage& source, TColor key)
{
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb k = to_qcolor(key).rgb() & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == k)
                line[x] = 0;
    }
    return out;
}

QRect box(int x1, int y1, int x2, int y2)
{
    // Outline on x1..x2-1 and y1..y2-1, as the old API drew it.
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    return QRect(l, t, r - l - 1, b - t - 1);
}

QImage white_image(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage over_white(const QImage& img)
{
    if (!img.hasAlphaChannel())
        return img.convertToFormat(QImage::Format_RGB32);
    QImage out = white_image(img.width(), img.height());
    QPainter p(&out);
    p.drawImage(0, 0, img);
    return out;
}

}  // namespace

// ------------------------------------------------------------------ TBrush

void TBrush::setColor(TColor c)
{
    color_ = c;
    if (style_ == bsClear)
        style_ = bsSolid;
}

// ---------------------------------------------------------------- CanvasOp

QString CanvasOp::toString() const
{
    QStringList parts;
    for (int a : args)
        parts << QString::number(a);
    if (!text.isNull())
        parts << QLatin1Char('"') + text + QLatin1Char('"');
    return name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// ----------------------------------------------------------------- TCanvas

TCanvas::TCanvas() = default;

TCanvas::TCanvas(QImage* image)
    : image_(image)
{
}

TCanvas::~TCanvas()
{
    while (paintDepth_ > 0)
        end_paint();
}

void TCanvas::attach(QImage* image)
{
    image_ = image;
    device_ = nullptr;
    open_ = nullptr;
}

void TCanvas::attach_painter(QPainter* painter)
{
    image_ = nullptr;
    open_ = painter;
    device_ = painter ? painter->device() : nullptr;
}

void TCanvas::attach_device(QPaintDevice* device)
{
    image_ = nullptr;
    device_ = device;
    open_ = nullptr;
}

// The painter of one canvas operation: a painter of its own on the canvas's
// device, or the attached open painter with its state saved and restored.
class CanvasPaint {
public:
    CanvasPaint(const TCanvas& c, bool rasterOp)
    {
        if (QPainter* held = c.held_painter()) {
            // The painter of the paint, in the state each operation starts
            // from; a raster pen mode as begin() would set it.
            p_ = held;
            ok_ = true;
            p_->save();
            if (rasterOp)
                c.set_raster_mode(*p_);
        } else if (c.open_) {
            p_ = c.open_;
            ok_ = p_->isActive();
            if (ok_) {
                p_->save();
                p_->setRenderHint(QPainter::Antialiasing, false);
                p_->setRenderHint(QPainter::TextAntialiasing, false);
            }
        } else {
            p_ = &own_;
            ok_ = c.begin(own_, rasterOp);
        }
    }
    ~CanvasPaint() { end(); }
    CanvasPaint(const CanvasPaint&) = delete;
    CanvasPaint& operator=(const CanvasPaint&) = delete;
    bool ok() const { return ok_; }
    QPainter& painter() { return *p_; }
    void end()
    {
        if (!ok_)
            return;
        ok_ = false;
        if (p_ == &own_)
            own_.end();
        else
            p_->restore();
    }

private:
    QPainter own_;
    QPainter* p_ = nullptr;
    bool ok_ = false;
};

QPaintDevice* TCanvas::device() const
{
    if (image_)
        return image_->isNull() ? nullptr : image_;
    return device_;
}

void TCanvas::startRecording()
{
    ops_.clear();
    recording_ = true;
}

void TCanvas::stopRecording()
{
    recording_ = false;
}

void TCanvas::record(const char* name, std::vector<int> args, const QString& text)
{
    if (!recording_)
        return;
    CanvasOp op;
    op.name = QString::fromLatin1(name);
    op.args = std::move(args);
    op.text = text;
    op.penColor = pen_.color();
    op.penWidth = pen_.width();
    op.penStyle = pen_.style();
    op.penMode = pen_.mode();
    op.brushColor = brush_.color();
    op.brushStyle = brush_.style();
    op.fontColor = font_.color();
    op.fontOrientation = font_.orientation();
    ops_.push_back(std::move(op));
}

void TCanvas::changed()
{
    if (OnChange)
        OnChange();
}

bool TCanvas::begin(QPainter& p, bool rasterOp) const
{
    QPaintDevice* d = device();
    if (!d || !p.begin(d))
        return false;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (rasterOp)
        set_raster_mode(p);
    return true;
}

void TCanvas::set_raster_mode(QPainter& p) const
{
    if (!image_)
        return;
    switch (pen_.mode()) {
    case pmNotXor: p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
    case pmXor: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case pmNot: p.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case pmCopy: break;
    }
}

namespace {

// The painter of a paint under way on one image, shared by every canvas
// that draws into that image (a paint box's own and the part canvas that
// is pointed at it for each element).
struct PaintSession {
    QImage* image = nullptr;
    QPainter painter;
    int depth = 0;
};

std::vector<std::unique_ptr<PaintSession>>& paint_sessions()
{
    static std::vector<std::unique_ptr<PaintSession>> sessions;
    return sessions;
}

PaintSession* paint_session_of(const QImage* image)
{
    for (const auto& s : paint_sessions())
        if (s->image == image)
            return s.get();
    return nullptr;
}

}  // namespace

void TCanvas::begin_paint()
{
    if (paintDepth_++ > 0)
        return;
    paintOf_ = image_;
    if (!paintOf_)
        return;
    PaintSession* s = paint_session_of(paintOf_);
    if (!s) {
        paint_sessions().push_back(std::make_unique<PaintSession>());
        s = paint_sessions().back().get();
        s->image = paintOf_;
    }
    ++s->depth;
}

void TCanvas::end_paint()
{
    if (paintDepth_ == 0 || --paintDepth_ > 0 || !paintOf_)
        return;
    auto& sessions = paint_sessions();
    for (auto it = sessions.begin(); it != sessions.end(); ++it) {
        if ((*it)->image != paintOf_)
            continue;
        if (--(*it)->depth == 0) {
            if ((*it)->painter.isActive())
                (*it)->painter.end();
            sessions.erase(it);
        }
        break;
    }
    paintOf_ = nullptr;
}

// The painter of the paint under way on this canvas's image, opened on
// first use. It is opened again when the image was replaced (which ends a
// painter on it) or shared since (a painter must not draw into a copy
// someone else holds).
QPainter* TCanvas::held_painter() const
{
    if (!image_ || open_ || paint_sessions().empty())
        return nullptr;
    PaintSession* s = paint_session_of(image_);
    if (!s || image_->isNull()
        || (image_->format() != QImage::Format_RGB32 && image_->format() != QImage::Format_ARGB32))
        return nullptr;
    QPainter& p = s->painter;
    if (p.isActive() && (p.device() != image_ || !image_->isDetached()))
        p.end();
    if (!p.isActive() && !begin(p, false))
        return nullptr;
    return &p;
}

void TCanvas::apply_pen(QPainter& p) const
{
    if (!pen_visible()) {
        p.setPen(Qt::NoPen);
        return;
    }
    const int w = std::max(1, pen_.width());
    QPen qp(to_qcolor(pen_.color()));
    qp.setWidth(w);
    if (w == 1) {
        // Both end pixels drawn; line_segment takes the last one back.
        qp.setCapStyle(Qt::SquareCap);
        qp.setJoinStyle(Qt::MiterJoin);
        switch (pen_.style()) {
        case psDash: qp.setDashPattern({18, 6}); break;
        case psDot: qp.setDashPattern({3, 3}); break;
        case psDashDot: qp.setDashPattern({9, 6, 3, 6}); break;
        case psDashDotDot: qp.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    } else {
        // Wide pens were always solid, with round ends.
        qp.setCapStyle(Qt::RoundCap);
        qp.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(qp);
}

void TCanvas::apply_brush(QPainter& p) const
{
    if (brush_.style() == bsClear)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(QBrush(to_qcolor(brush_.color()), qt_brush_style(brush_.style())));
}

void TCanvas::line_segment(QPainter& p, int x0, int y0, int x1, int y1) const
{
    if (x0 == x1 && y0 == y1)
        return;
    // The old LineTo drew the start pixel and left out the end pixel, so
    // joined segments meet without drawing a joint twice (which a not-xor pen
    // would undo). On an image the end pixel is put back as it was.
    if (straight_segment(p, x0, y0, x1, y1))
        return;
    const bool restore = image_ && pen_.width() <= 1 && unit_valid(*image_, x1, y1);
    // The end unit's pixels: one pixel, or the block of a denser screen.
    const bool one = !image_ || image_->devicePixelRatio() == 1.0;
    const QRgb endPixel = restore && one ? image_->pixel(x1, y1) : 0;
    const QRect endPixels = restore && !one ? unit_pixels(*image_, x1, y1) & image_->rect() : QRect();
    const QImage endBlock = restore && !one ? image_->copy(endPixels) : QImage();
    p.drawLine(x0, y0, x1, y1);
    if (!restore)
        return;
    auto put_back = [&] {
        if (one) {
            image_->setPixel(x1, y1, endPixel);
            return;
        }
        for (int y = 0; y < endBlock.height(); ++y)
            for (int x = 0; x < endBlock.width(); ++x)
                image_->setPixel(endPixels.left() + x, endPixels.top() + y, endBlock.pixel(x, y));
    };
    if (const PaintSession* s = paint_session_of(image_); s && &s->painter == &p) {
        // The paint's painter draws straight into the image, which no one
        // else shares (held_painter), so the pixel is put back in place.
        put_back();
        return;
    }
    p.end();
    put_back();
    begin(p, true);
    apply_pen(p);
}

// A thin solid line along a row or a column of the image, drawn as the run
// of pixels it covers: from the start pixel up to the end pixel, which is
// left out. The same pixels as the general line, without walking a line
// over a picture many times its width, as the height scale's do.
bool TCanvas::straight_segment(QPainter& p, int x0, int y0, int x1, int y1) const
{
    if ((x0 != x1 && y0 != y1) || !image_ || pen_.width() > 1 || pen_.style() != psSolid
        || pen_.mode() != pmCopy || p.transform().type() != QTransform::TxNone || p.hasClipping())
        return false;
    QRect run = x0 == x1 ? QRect(QPoint(x0, std::min(y0, y1 + 1)), QPoint(x0, std::max(y0, y1 - 1)))
                         : QRect(QPoint(std::min(x0, x1 + 1), y0), QPoint(std::max(x0, x1 - 1), y0));
    run &= image_->rect();
    if (run.isEmpty())
        return true;
    const QColor colour = to_qcolor(pen_.color());
    // Straight into the pixels: the hundreds of scale lines of a paint
    // without the painter's set-up for each.
    if (colour.alpha() == 255 && plain_pixels(*image_))
        fill_pixels(*image_, run, colour.rgba());
    else
        p.fillRect(run, colour);
    return true;
}

CanvasReach CanvasReach::of_points(const int* xy, size_t count)
{
    CanvasReach r;
    for (size_t i = 0; i + 1 < count; i += 2)
        r.add(xy[i], xy[i + 1]);
    return r;
}

void CanvasReach::add(long long x, long long y)
{
    if (empty) {
        l = r = x;
        t = b = y;
        empty = false;
        return;
    }
    l = std::min(l, x);
    r = std::max(r, x);
    t = std::min(t, y);
    b = std::max(b, y);
}

bool TCanvas::misses_image(const CanvasReach& reach, int spread) const
{
    // Only a plain image is drawn on with a painter in its initial state,
    // without transform or clip, so its pixels are all a shape can touch.
    if (!image_ || open_ || reach.empty
        || (image_->format() != QImage::Format_RGB32 && image_->format() != QImage::Format_ARGB32
            && image_->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    // In 64 bits: coordinates near the ends of int must not wrap round.
    const long long m = (long long)spread + std::max(1, pen_.width()) + 2;
    const QSize units = unit_size(*image_);
    return reach.r + m < 0 || reach.b + m < 0 || reach.l - m >= units.width() || reach.t - m >= units.height();
}

void TCanvas::shape_path(const char* name, std::vector<int> args, const CanvasReach& reach,
                         const std::function<void(QPainter&, bool)>& draw)
{
    record(name, std::move(args));
    if (misses_image(reach, 0)) {
        // Nothing of it lands on the picture: the pixels stay as they are.
        changed();
        return;
    }
    CanvasPaint cp(*this, true);
    QPainter& p = cp.painter();
    if (!cp.ok())
        return;
    apply_pen(p);
    apply_brush(p);
    draw(p, pen_visible());
    cp.end();
    changed();
}

void TCanvas::MoveTo(int x, int y)
{
    record("MoveTo", {x, y});
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    record("LineTo", {penPos_.X, penPos_.Y, x, y});
    const int xy[] = {penPos_.X, penPos_.Y, x, y};
    if (pen_visible() && misses_image(CanvasReach::of_points(xy, 4), 0)) {
        changed();
        penPos_ = {x, y};
        return;
    }
    CanvasPaint cp(*this, true);
    QPainter& p = cp.painter();
    if (cp.ok() && pen_visible()) {
        apply_pen(p);
        line_segment(p, penPos_.X, penPos_.Y, x, y);
        cp.end();
        changed();
    }
    penPos_ = {x, y};
}

void TCanvas::line_to_each(const std::vector<TPoint>& points)
{
    if (points.empty())
        return;
    if (recording_) {
        TPoint from = penPos_;
        for (const TPoint& pt : points) {
            record("LineTo", {from.X, from.Y, pt.X, pt.Y});
            from = pt;
        }
    }
    CanvasReach reach;
    reach.add(penPos_.X, penPos_.Y);
    for (const TPoint& pt : points)
        reach.add(pt.X, pt.Y);
    if (pen_visible() && misses_image(reach, 0)) {
        changed();
        penPos_ = points.back();
        return;
    }
    CanvasPaint cp(*this, true);
    QPainter& p = cp.painter();
    if (cp.ok() && pen_visible()) {
        apply_pen(p);
        // A wide pen draws the same pixels as one line through the points,
        // but a raster-op pen must meet each segment's own ends as LineTo does.
        if (pen_.width() > 1 && pen_.mode() == pmCopy) {
            QPolygon poly;
            poly.reserve(qsizetype(points.size()) + 1);
            poly << QPoint(penPos_.X, penPos_.Y);
            for (const TPoint& pt : points)
                poly << QPoint(pt.X, pt.Y);
            p.drawPolyline(poly);
        } else {
            TPoint from = penPos_;
            for (const TPoint& pt : points) {
                line_segment(p, from.X, from.Y, pt.X, pt.Y);
                from = pt;
            }
        }
        cp.end();
        changed();
    }
    penPos_ = points.back();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const int xy[] = {x1, y1, x2, y2};
    shape_path("Rectangle", {x1, y1, x2, y2}, CanvasReach::of_points(xy, 4), [&](QPainter& p, bool) {
        // Without a pen the fill ends one pixel short, as the old call did.
        p.drawRect(box(x1, y1, x2, y2));
    });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cw, int ch)
{
    const int xy[] = {x1, y1, x2, y2};
    shape_path("RoundRect", {x1, y1, x2, y2, cw, ch}, CanvasReach::of_points(xy, 4), [&](QPainter& p, bool) {
        p.drawRoundedRect(box(x1, y1, x2, y2), cw / 2.0, ch / 2.0, Qt::AbsoluteSize);
    });
}

void TCanvas::FillRect(const TRect& r)
{
    record("FillRect", {r.Left, r.Top, r.Right, r.Bottom});
    CanvasPaint cp(*this, false);
    QPainter& p = cp.painter();
    if (!cp.ok())
        return;
    if (brush_.style() != bsClear)
        p.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()),
                   QBrush(to_qcolor(brush_.color()), qt_brush_style(brush_.style())));
    cp.end();
    changed();
}

void TCanvas::FrameRect(const TRect& r)
{
    record("FrameRect", {r.Left, r.Top, r.Right, r.Bottom});
    CanvasPaint cp(*this, false);
    QPainter& p = cp.painter();
    if (!cp.ok() || r.Width() <= 0 || r.Height() <= 0)
        return;
    const QColor c = to_qcolor(brush_.color());
    p.fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
    cp.end();
    changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const int xy[] = {x1, y1, x2, y2};
    shape_path("Ellipse", {x1, y1, x2, y2}, CanvasReach::of_points(xy, 4), [&](QPainter& p, bool) {
        p.drawEllipse(box(x1, y1, x2, y2));
    });
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // The arc runs inside its box, whatever the radials.
    const int xy[] = {x1, y1, x2, y2};
    shape_path("Arc", {x1, y1, x2, y2, x3, y3, x4, y4}, CanvasReach::of_points(xy, 4), [&](QPainter& p, bool penShown) {
        if (!penShown)
            return;
        const QRect r = box(x1, y1, x2, y2);
        const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
        const double rx = std::max(1.0, std::abs(x2 - x1) / 2.0);
        const double ry = std::max(1.0, std::abs(y2 - y1) / 2.0);
        // Qt's angles are parametric: turn the radials through the points into
        // the parameter of the point where each meets the ellipse. y points down.
        const double a3 = std::atan2(-(y3 - cy) / ry, (x3 - cx) / rx) * 180.0 / M_PI;
        const double a4 = std::atan2(-(y4 - cy) / ry, (x4 - cx) / rx) * 180.0 / M_PI;
        double span = std::fmod(a4 - a3 + 720.0, 360.0);
        if (span < 1e-9)
            span = 360.0;  // both radials the same: the whole ellipse
        p.setBrush(Qt::NoBrush);
        p.drawArc(r, int(std::lround(a3 * 16)), int(std::lround(span * 16)));
    });
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    std::vector<int> args;
    QPolygon poly;
    for (const TPoint& pt : points) {
        args.push_back(pt.X);
        args.push_back(pt.Y);
        poly << QPoint(pt.X, pt.Y);
    }
    const CanvasReach reach = CanvasReach::of_points(args.data(), args.size());
    shape_path("Polygon", std::move(args), reach, [&](QPainter& p, bool penShown) {
        if (poly.size() < 2)
            return;
        if (!penShown || pen_.width() > 1) {
            p.drawPolygon(poly, Qt::OddEvenFill);
            return;
        }
        // Fill, then the closed outline segment by segment, so that every
        // corner is drawn once.
        const QPen pen = p.pen();
        p.setPen(Qt::NoPen);
        p.drawPolygon(poly, Qt::OddEvenFill);
        p.setPen(pen);
        for (int i = 0; i < poly.size(); ++i) {
            const QPoint a = poly[i], b = poly[(i + 1) % poly.size()];
            line_segment(p, a.x(), a.y(), b.x(), b.y());
        }
    });
}

void TCanvas::Polygon(const TPoint* points, int lastIndex)
{
    Polygon(std::vector<TPoint>(points, points + std::max(0, lastIndex + 1)));
}

void TCanvas::Polyline(const std::vector<TPoint>& points)
{
    std::vector<int> args;
    for (const TPoint& pt : points) {
        args.push_back(pt.X);
        args.push_back(pt.Y);
    }
    const CanvasReach reach = CanvasReach::of_points(args.data(), args.size());
    record("Polyline", std::move(args));
    if (pen_visible() && points.size() >= 2 && misses_image(reach, 0)) {
        changed();
        return;
    }
    CanvasPaint cp(*this, true);
    QPainter& p = cp.painter();
    if (!cp.ok() || !pen_visible() || points.size() < 2)
        return;
    apply_pen(p);
    if (pen_.width() > 1) {
        QPolygon poly;
        for (const TPoint& pt : points)
            poly << QPoint(pt.X, pt.Y);
        p.drawPolyline(poly);
    } else {
        // Segment by segment: each leaves out its last pixel, so no pixel of a
        // joint is drawn twice (which a not-xor pen would undo).
        for (size_t i = 1; i < points.size(); ++i)
            line_segment(p, points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
    }
    cp.end();
    changed();
}

void TCanvas::Polyline(const TPoint* points, int lastIndex)
{
    Polyline(std::vector<TPoint>(points, points + std::max(0, lastIndex + 1)));
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    record("TextOut", {x, y}, text);
    const CanvasFont& f = canvas_font_of(font_);
    const int w = canvas_text_width(font_, text);
    // Glyphs may reach a little past the advance and the line height; a
    // turned text swings about its start point.
    CanvasReach reach;
    const long long size = font_.orientation() == 0 ? 0 : (long long)w + f.height;
    reach.add(x - size, y - size);
    reach.add((long long)x + w + size, (long long)y + f.height + size);
    if (misses_image(reach, f.height)) {
        changed();
        penPos_ = {x + w, y};
        return;
    }
    if (text_as_pixels(x, y, text, w)) {
        changed();
        penPos_ = {x + w, y};
        return;
    }
    CanvasPaint cp(*this, false);
    QPainter& p = cp.painter();
    if (cp.ok()) {
        p.translate(x, y);
        if (font_.orientation() != 0)
            p.rotate(-font_.orientation() / 10.0);
        if (brush_.style() == bsSolid)
            p.fillRect(QRect(0, 0, w, f.height), to_qcolor(brush_.color()));
        p.setFont(f.font);
        p.setPen(to_qcolor(font_.color()));
        // Glyph runs leave out the underline and strike-out as the painter
        // draws them, and a printer or PDF needs the characters with the
        // glyphs: those labels are written as text.
        if (!image_ || (font_.style() & (fsUnderline | fsStrikeOut))) {
            p.drawText(0, f.ascent, text);
        } else {
            for (const QGlyphRun& run : canvas_glyphs(font_, text))
                p.drawGlyphRun(QPointF(0, f.ascent), run);
        }
        cp.end();
        changed();
    }
    penPos_ = {x + w, y};
}

bool TCanvas::text_as_pixels(int x, int y, const QString& text, int w)
{
    const int turn = font_.orientation();
    if (!image_ || open_ || turn < 0 || turn >= 3600 || turn % 900 != 0
        || (font_.style() & (fsUnderline | fsStrikeOut)) || !plain_pixels(*image_))
        return false;
    const QColor ink = to_qcolor(font_.color());
    const QColor back = to_qcolor(brush_.color());
    const bool filled = brush_.style() == bsSolid;
    // A turned background is the painter's to fill.
    if (ink.alpha() != 255 || (filled && (back.alpha() != 255 || turn != 0)))
        return false;
    // The glyphs of a label in the canvas font, upright or turned by exact
    // quarters, are the same pixels wherever it stands: the painter's
    // pixels, set without the painter.
    const TextMask& mask = canvas_text_mask(font_, turn / 900, text);
    if (!mask.usable)
        return false;
    if (filled)
        fill_pixels(*image_, QRect(x, y, w, canvas_font_of(font_).height), back.rgba());
    const QRgb value = ink.rgba();
    const int width = image_->width(), height = image_->height();
    for (const TextRun& run : mask.runs) {
        const long long row = (long long)y + run.y;
        if (row < 0 || row >= height)
            continue;
        const long long from = std::max<long long>(0, (long long)x + run.x0);
        const long long to = std::min<long long>(width, (long long)x + run.x1);
        if (from >= to)
            continue;
        QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(int(row)));
        std::fill(line + from, line + to, value);
    }
    return true;
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const QString& text)
{
    record("TextRect", {rect.Left, rect.Top, rect.Right, rect.Bottom, x, y}, text);
    CanvasPaint cp(*this, false);
    QPainter& p = cp.painter();
    if (!cp.ok())
        return;
    const QRect clip(rect.Left, rect.Top, rect.Width(), rect.Height());
    p.setClipRect(clip);
    if (brush_.style() == bsSolid)
        p.fillRect(clip, to_qcolor(brush_.color()));
    const CanvasFont& f = canvas_font_of(font_);
    p.setFont(f.font);
    p.setPen(to_qcolor(font_.color()));
    p.drawText(x, y + f.ascent, text);
    cp.end();
    changed();
}

int TCanvas::TextWidth(const QString& text) const
{
    return canvas_text_width(font_, text);
}

int TCanvas::TextHeight(const QString&) const
{
    return canvas_font_of(font_).height;
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    record("Draw", {x, y, graphic ? graphic->width() : 0, graphic ? graphic->height() : 0});
    const QImage img = drawable_image(graphic);
    CanvasPaint cp(*this, false);
    QPainter& p = cp.painter();
    if (img.isNull() || !cp.ok())
        return;
    p.drawImage(x, y, img);
    cp.end();
    changed();
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* graphic)
{
    record("StretchDraw", {r.Left, r.Top, r.Right, r.Bottom});
    const QImage img = drawable_image(graphic);
    CanvasPaint cp(*this, false);
    QPainter& p = cp.painter();
    if (img.isNull() || !cp.ok())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), img);
    cp.end();
    changed();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas* source, const TRect& s)
{
    record("CopyRect", {dest.Left, dest.Top, dest.Right, dest.Bottom, s.Left, s.Top, s.Right, s.Bottom});
    if (!source || !source->image_ || source->image_->isNull())
        return;
    // A copy first: source and destination may be the same image.
    const qreal ratio = source->image_->devicePixelRatio();
    QImage part = source->image_->copy(ratio == 1.0 ? QRect(s.Left, s.Top, s.Width(), s.Height())
                                                    : QRectF(s.Left * ratio, s.Top * ratio, s.Width() * ratio,
                                                             s.Height() * ratio).toAlignedRect());
    part.setDevicePixelRatio(ratio);
    CanvasPaint cp(*this, false);
    QPainter& p = cp.painter();
    if (!cp.ok())
        return;
    p.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), part);
    cp.end();
    changed();
}

void TCanvas::FloodFill(int x, int y, TColor c, TFillStyle style)
{
    record("FloodFill", {x, y, c, int(style)});
    if (!image_ || !unit_valid(*image_, x, y) || brush_.style() == bsClear)
        return;
    QImage& img = *image_;
    // The fill spreads over the image's own pixels from the unit's first.
    const qreal ratio = img.devicePixelRatio();
    const QPoint start = unit_pixels(img, x, y).topLeft();
    x = start.x();
    y = start.y();
    const QRgb key = to_qcolor(c).rgb() & 0xFFFFFF;
    auto inside = [&](int px, int py) {
        const bool same = (img.pixel(px, py) & 0xFFFFFF) == key;
        return style == fsBorder ? !same : same;
    };
    if (!inside(x, y))
        return;
    const int w = img.width(), h = img.height();
    std::vector<unsigned char> mask(size_t(w) * h, 0);
    QRect touched;
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint seed = stack.back();
        stack.pop_back();
        int l = seed.x(), r = seed.x();
        const int row = seed.y();
        if (mask[size_t(row) * w + l])
            continue;
        while (l > 0 && !mask[size_t(row) * w + l - 1] && inside(l - 1, row))
            --l;
        while (r < w - 1 && !mask[size_t(row) * w + r + 1] && inside(r + 1, row))
            ++r;
        for (int i = l; i <= r; ++i)
            mask[size_t(row) * w + i] = 1;
        touched |= QRect(l, row, r - l + 1, 1);
        for (int ny : {row - 1, row + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            for (int i = l; i <= r; ++i)
                if (!mask[size_t(ny) * w + i] && inside(i, ny))
                    stack.emplace_back(i, ny);
        }
    }
    // Paint the brush (solid or hatched) through the mask.
    QImage pattern(w, h, QImage::Format_ARGB32);
    pattern.fill(Qt::transparent);
    {
        // A hatch keeps its spacing in canvas units on a denser screen.
        pattern.setDevicePixelRatio(ratio);
        QPainter p(&pattern);
        const QBrush brush(to_qcolor(brush_.color()), qt_brush_style(brush_.style()));
        if (ratio == 1.0)
            p.fillRect(touched, brush);
        else
            p.fillRect(QRectF(QPointF(0, 0), pattern.deviceIndependentSize()), brush);
    }
    for (int py = touched.top(); py <= touched.bottom(); ++py)
        for (int px = touched.left(); px <= touched.right(); ++px)
            if (mask[size_t(py) * w + px] && qAlpha(pattern.pixel(px, py)) != 0)
                img.setPixel(px, py, pattern.pixel(px, py) | 0xFF000000u);
    changed();
}

TColor TCanvas::Pixels(int x, int y) const
{
    if (!image_ || !unit_valid(*image_, x, y))
        return -1;
    const QPoint at = unit_pixels(*image_, x, y).topLeft();
    return from_qcolor(QColor(image_->pixel(at)));
}

void TCanvas::setPixels(int x, int y, TColor c)
{
    record("SetPixel", {x, y, c});
    if (!image_ || !unit_valid(*image_, x, y))
        return;
    const QRect block = unit_pixels(*image_, x, y) & image_->rect();
    for (int py = block.top(); py <= block.bottom(); ++py)
        for (int px = block.left(); px <= block.right(); ++px)
            image_->setPixel(px, py, to_qcolor(c).rgb());
    changed();
}

TRect TCanvas::ClipRect() const
{
    if (image_ && !image_->isNull()) {
        const QSize units = unit_size(*image_);
        return Rect(0, 0, units.width(), units.height());
    }
    const QPaintDevice* d = device();
    return d ? Rect(0, 0, d->width(), d->height()) : TRect{};
}

// ---------------------------------------------------------------- TGraphic

TGraphic::TGraphic()
    : image_(std::make_unique<QImage>())
{
}

TGraphic::~TGraphic() = default;

int TGraphic::width() const { return image_->width(); }
int TGraphic::height() const { return image_->height(); }
bool TGraphic::empty() const { return image_->isNull(); }

void TGraphic::setTransparent(bool v)
{
    transparent_ = v;
    changed();
}

void TGraphic::changed()
{
    if (OnChange)
        OnChange();
}

QImage TGraphic::toImage() const
{
    return *image_;
}

void TGraphic::setImage(const QImage& image)
{
    *image_ = image;
    changed();
}

void TGraphic::LoadFromFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        const int why = open_failure_number(path, false);
        const QString reason = system_failure_text(why ? why : ENOENT);
        throw EInOutError(not_read_message(path, reason), reason);
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) {
        // A file that cannot be opened says why; any other failure is
        // the decoder's, whose words are not the user's.
        const int why = reader.error() == QImageReader::DeviceError ? open_failure_number(path, false) : 0;
        const QString reason = why ? system_failure_text(why) : failure_reason_text(FailureReason::NoPicture);
        throw EInvalidGraphic(not_read_message(path, reason));
    }
    setImage(img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                   : img.convertToFormat(QImage::Format_RGB32));
}

namespace {

// The last pictures this program wrote, as written, with the size and time
// their files had then: a report that shows a picture just drawn takes it
// from here instead of decoding the file again.
struct WrittenPicture {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    QImage image;
};

std::vector<WrittenPicture>& written_pictures()
{
    thread_local std::vector<WrittenPicture> pictures;
    return pictures;
}

void remember_written_picture(const QString& path, const QImage& img, const QByteArray& fmt)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    auto& pictures = written_pictures();
    std::erase_if(pictures, [&](const WrittenPicture& p) { return p.path == absolute; });
    // Only what reads back as the very same image: lossless formats of
    // plain 32-bit pixels.
    if ((fmt != "BMP" && fmt != "PNG") || img.format() != QImage::Format_RGB32)
        return;
    const QFileInfo written(absolute);
    if (pictures.size() >= 4)
        pictures.erase(pictures.begin());
    pictures.push_back({absolute, written.size(), written.lastModified(), img});
}

}  // namespace

QImage picture_written_to(const QString& path)
{
    const QFileInfo now(path);
    const QString absolute = now.absoluteFilePath();
    for (const WrittenPicture& p : written_pictures())
        if (p.path == absolute)
            return now.isFile() && now.size() == p.size && now.lastModified() == p.modified ? p.image : QImage();
    return {};
}

bool write_bitmap_file(const QImage& image, const std::function<bool(const char*, qint64)>& sink)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return false;
    const qint64 w = image.width(), h = image.height();
    const qint64 rowBytes = (w * 24 + 31) / 32 * 4;  // rows padded to four bytes
    constexpr qint64 headers = 14 + 40;
    const qint64 fileSize = headers + rowBytes * h;
    if (fileSize > 0xFFFFFFFFLL)
        return false;
    uchar header[headers];
    uchar* out = header;
    auto put16 = [&out](quint32 v) {
        *out++ = uchar(v);
        *out++ = uchar(v >> 8);
    };
    auto put32 = [&out](quint32 v) {
        for (int i = 0; i < 4; ++i)
            *out++ = uchar(v >> (8 * i));
    };
    // File header, then the information header of 40 bytes.
    *out++ = 'B';
    *out++ = 'M';
    put32(quint32(fileSize));
    put32(0);
    put32(quint32(headers));
    put32(40);
    put32(quint32(w));
    put32(quint32(h));
    put16(1);   // planes
    put16(24);  // bits per pixel
    put32(0);   // no compression
    put32(quint32(rowBytes * h));
    // 72 dpi where the picture names no resolution, as Qt writes it.
    put32(quint32(image.dotsPerMeterX() ? image.dotsPerMeterX() : 2834));
    put32(quint32(image.dotsPerMeterY() ? image.dotsPerMeterY() : 2834));
    put32(0);  // colours used
    put32(0);  // colours important
    if (!sink(reinterpret_cast<const char*>(header), headers))
        return false;
    // Rows bottom up, each pixel blue, green, red, in pieces of some hundred
    // kilobytes. A pixel is stored as its four bytes (blue, green, red,
    // alpha in memory order); the next pixel's bytes cover the alpha.
    const qint64 rowsPerPiece = std::max<qint64>(1, (512 * 1024) / std::max<qint64>(1, rowBytes));
    QByteArray piece(rowsPerPiece * rowBytes, '\0');
    for (qint64 y = h - 1; y >= 0;) {
        uchar* row = reinterpret_cast<uchar*>(piece.data());
        qint64 rows = 0;
        for (; rows < rowsPerPiece && y >= 0; ++rows, --y, row += rowBytes) {
            const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)));
            for (qint64 x = 0; x + 1 < w; ++x)
                std::memcpy(row + 3 * x, p + x, 4);
            const QRgb last = p[w - 1];
            uchar* end = row + 3 * (w - 1);
            end[0] = uchar(last);
            end[1] = uchar(last >> 8);
            end[2] = uchar(last >> 16);
            std::fill(end + 3, row + rowBytes, uchar(0));
        }
        if (!sink(piece.constData(), rows * rowBytes))
            return false;
    }
    return true;
}

QByteArray bitmap_file_bytes(const QImage& image)
{
    QByteArray bytes;
    if (!write_bitmap_file(image, [&bytes](const char* data, qint64 size) {
            bytes.append(data, size);
            return true;
        }))
        return {};
    return bytes;
}

QImage read_plain_bitmap(const QByteArray& file)
{
    const auto* d = reinterpret_cast<const uchar*>(file.constData());
    const qint64 size = file.size();
    constexpr qint64 headers = 14 + 40;
    if (size < headers || d[0] != 'B' || d[1] != 'M')
        return {};
    auto get16 = [d](qint64 at) { return quint32(d[at]) | quint32(d[at + 1]) << 8; };
    auto get32 = [d](qint64 at) {
        return quint32(d[at]) | quint32(d[at + 1]) << 8 | quint32(d[at + 2]) << 16 | quint32(d[at + 3]) << 24;
    };
    const quint32 offset = get32(10);
    const auto w = qint32(get32(18));
    const auto h = qint32(get32(22));
    if (get32(14) != 40 || offset < headers || w <= 0 || h <= 0 || w > 32767 || h > 32767 || get16(26) != 1
        || get16(28) != 24 || get32(30) != 0)
        return {};
    const qint64 rowBytes = (qint64(w) * 24 + 31) / 32 * 4;
    if (offset + rowBytes * h > size)
        return {};
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < h; ++y) {
        const uchar* in = d + offset + rowBytes * (h - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Blue, green and red in memory order are the low three bytes of a
        // pixel read as four (little-endian); the fourth is the next pixel's
        // and becomes the opaque alpha. The row's last pixel is read by bytes,
        // since its fourth byte may lie past the end of the file.
        for (int x = 0; x + 1 < w; ++x, in += 3) {
            quint32 v;
            std::memcpy(&v, in, 4);
            out[x] = qFromLittleEndian(v) | 0xFF000000u;
        }
        out[w - 1] = 0xFF000000u | quint32(in[2]) << 16 | quint32(in[1]) << 8 | in[0];
    }
    image.setDotsPerMeterX(qint32(get32(38)));
    image.setDotsPerMeterY(qint32(get32(42)));
    return image;
}

// Encodes in memory and writes the file whole, so a full disk leaves the
// picture that was there rather than a cut one.
static void save_image_whole(const QString& path, const QImage& img, const QByteArray& fmt, FileSync sync)
{
    QString reason;
    if (fmt == "BMP" && img.format() == QImage::Format_RGB32) {
        // The large drawings of the reports are plain 32-bit bitmaps: they go
        // to the file row by row, without a copy of the whole file in memory.
        WholeFileWriter file(path);
        write_bitmap_file(img, [&file](const char* data, qint64 size) { return file.write(data, size); });
        file.commit(sync);
        reason = file.error();
    } else {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, fmt);
        if (fmt == "JPEG")
            writer.setQuality(90);
        if (img.isNull() || !writer.write(img)) {
            // With the formats built in, encoding into memory fails only for
            // want of memory or of a picture.
            const QString why = failure_reason_text(img.isNull() ? FailureReason::NoPicture : FailureReason::OutOfMemory);
            throw EInOutError(not_saved_message(path, why), why);
        }
        reason = write_file_whole(path, bytes, sync);
    }
    if (!reason.isEmpty())
        throw EInOutError(not_saved_message(path, reason), reason);
    remember_written_picture(path, img, fmt);
}

void TGraphic::SaveToFile(const QString& path, FileSync sync) const
{
    const QImage img = format() == QLatin1String("PNG") ? *image_ : over_white(*image_);
    save_image_whole(path, image_->isNull() ? QImage() : img, format().toLatin1(), sync);
}

void TGraphic::Assign(const TGraphic* other)
{
    transparent_ = other ? other->transparent_ : false;
    setImage(other ? other->toImage() : QImage());
}

// ----------------------------------------------------------------- TBitmap

TBitmap::TBitmap()
    : canvas_(std::make_unique<TCanvas>(&data()))
{
    canvas_->OnChange = [this] { changed(); };
}

TBitmap::~TBitmap() = default;

void TBitmap::changed()
{
    if (!empty()) {
        wantedWidth_ = width();
        wantedHeight_ = height();
    }
    TGraphic::changed();
}

void TBitmap::setWidth(int w) { SetSize(w, wantedHeight_); }
void TBitmap::setHeight(int h) { SetSize(wantedWidth_, h); }

void TBitmap::SetSize(int w, int h)
{
    wantedWidth_ = std::max(0, w);
    wantedHeight_ = std::max(0, h);
    if (w == width() && h == height())
        return;
    if (w <= 0 || h <= 0) {
        // An empty bitmap that remembers nothing; the canvas keeps pointing here.
        data() = QImage();
        changed();
        return;
    }
    QImage next = white_image(w, h);
    if (!empty()) {
        QPainter p(&next);
        p.drawImage(0, 0, data());
    }
    data() = next;
    changed();
}

TColor TBitmap::transparentColor() const
{
    if (transparentColor_ != clNone || empty())
        return transparentColor_;
    return from_qcolor(QColor(data().pixel(0, height() - 1)));
}

void TBitmap::setTransparentColor(TColor c)
{
    transparentColor_ = c;
    changed();
}

void TBitmap::SaveToFile(const QString& path, FileSync sync) const
{
    const QString ext = QFileInfo(path).suffix().toLower();
    QByteArray fmt = "BMP";
    if (ext == QLatin1String("png"))
        fmt = "PNG";
    else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        fmt = "JPEG";
    QImage img = over_white(data());
    if (fmt == "BMP") {
        if (pixelFormat_ == pf1bit)
            img = img.convertToFormat(QImage::Format_Mono);
        else if (pixelFormat_ == pf4bit || pixelFormat_ == pf8bit)
            img = img.convertToFormat(QImage::Format_Indexed8);
    }
    save_image_whole(path, empty() ? QImage() : img, fmt, sync);
}

void TBitmap::Assign(const TGraphic* other)
{
    if (auto* bmp = dynamic_cast<const TBitmap*>(other)) {
        pixelFormat_ = bmp->pixelFormat_;
        transparentColor_ = bmp->transparentColor_;
    }
    setTransparent(other ? other->transparent() : false);
    setImage(other && !other->empty() ? over_white(other->toImage()) : QImage());
}

// ---------------------------------------------------------------- TPicture

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::changed()
{
    if (OnChange)
        OnChange();
}

void TPicture::take(std::unique_ptr<TGraphic> graphic)
{
    graphic_ = std::move(graphic);
    if (graphic_)
        graphic_->OnChange = [this] { changed(); };
    changed();
}

namespace {
std::unique_ptr<TGraphic> make_graphic(const QString& format)
{
    const QString f = format.toUpper();
    if (f == QLatin1String("PNG"))
        return std::make_unique<TPngImage>();
    if (f == QLatin1String("JPEG") || f == QLatin1String("JPG"))
        return std::make_unique<TJPEGImage>();
    if (f == QLatin1String("BMP"))
        return std::make_unique<TBitmap>();
    return nullptr;
}

std::unique_ptr<TGraphic> clone(const TGraphic* g)
{
    if (!g)
        return nullptr;
    auto copy = make_graphic(g->format());
    if (!copy)
        copy = std::make_unique<TBitmap>();
    copy->Assign(g);
    return copy;
}
}  // namespace

std::unique_ptr<TGraphic> make_graphic_for(const QString& path)
{
    const QByteArray byContent = QImageReader::imageFormat(path);
    if (auto g = make_graphic(QString::fromLatin1(byContent)))
        return g;
    if (!byContent.isEmpty())
        return std::make_unique<TPngImage>();  // another readable format: kept as is, saved as PNG
    return make_graphic(QFileInfo(path).suffix());
}

bool image_format_supported(const QString& format)
{
    return QImageReader::supportedImageFormats().contains(format.toLower().toLatin1());
}

void TPicture::setGraphic(const TGraphic* graphic)
{
    take(clone(graphic));
}

TBitmap* TPicture::Bitmap()
{
    if (auto* bmp = dynamic_cast<TBitmap*>(graphic_.get()))
        return bmp;
    auto bmp = std::make_unique<TBitmap>();
    if (graphic_)
        bmp->Assign(graphic_.get());
    TBitmap* raw = bmp.get();
    take(std::move(bmp));
    return raw;
}

int TPicture::width() const { return graphic_ ? graphic_->width() : 0; }
int TPicture::height() const { return graphic_ ? graphic_->height() : 0; }

void TPicture::LoadFromFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw EInOutError(QStringLiteral("Cannot open file \"%1\".").arg(path));
    auto g = make_graphic_for(path);
    if (!g)
        throw EInvalidGraphic(QStringLiteral("Unknown picture file format (%1).").arg(path));
    g->LoadFromFile(path);
    take(std::move(g));
}

void TPicture::SaveToFile(const QString& path, FileSync sync) const
{
    if (graphic_ && !graphic_->empty())
        graphic_->SaveToFile(path, sync);
}

void TPicture::Assign(const TPicture* other)
{
    take(other && other->graphic_ && !other->graphic_->empty() ? clone(other->graphic_.get()) : nullptr);
}

void TPicture::Assign(const TGraphic* graphic)
{
    take(graphic && !graphic->empty() ? clone(graphic) : nullptr);
}

void TPicture::Clear()
{
    take(nullptr);
}

QImage drawable_image(const TGraphic* graphic, bool keyed)
{
    if (!graphic || graphic->empty())
        return {};
    auto* bmp = dynamic_cast<const TBitmap*>(graphic);
    if (bmp && (keyed || graphic->transparent()))
        return keyed_image(bmp->toImage(), bmp->transparentColor());
    return graphic->toImage();
}

// --------------------------------------------------------------- clipboard

bool clipboard_has_bitmap()
{
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasImage();
}

bool clipboard_get_picture(TPicture& picture)
{
    if (!clipboard_has_bitmap())
        return false;
    const QImage img = QGuiApplication::clipboard()->image();
    if (img.isNull())
        return false;
    TBitmap bmp;
    bmp.setImage(over_white(img));
    picture.Assign(&bmp);
    return true;
}

void clipboard_put_picture(const TPicture& picture)
{
    if (picture.Graphic() && !picture.Graphic()->empty())
        QGuiApplication::clipboard()->setImage(picture.Graphic()->toImage());
}

void clipboard_clear()
{
    QGuiApplication::clipboard()->clear();
}
