#include "PaintControls.h"

#include <QImage>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

// ---------------------------------------------------------------- TPaintBox

namespace {

// The pixels an image needs to show a control sharply: its size in units
// times the screen's density (a scale of 1,5 or 2 has more pixels per unit).
QSize pixels_for(const QWidget* w, QSize units)
{
    const qreal ratio = w->devicePixelRatioF();
    if (ratio == 1.0 || units.isEmpty())
        return units;
    return QSize(int(std::ceil(units.width() * ratio)), int(std::ceil(units.height() * ratio)));
}

// An image of that many pixels that the canvas draws on in units.
QImage image_for(const QWidget* w, QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(w->devicePixelRatioF());
    return image;
}

}

TPaintBox::TPaintBox(QWidget* parent)
    : TControl(parent)
    , image_(std::make_unique<QImage>())
    , canvas_(std::make_unique<TCanvas>(image_.get()))
{
    canvas_->OnChange = [this] {
        if (!painting_)
            update();
    };
    resize(105, 105);
    setMouseTracking(true);  // OnMouseMove also without a pressed button
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::render()
{
    needsPaint_ = false;
    // Everything is drawn anew: nothing of the old image is kept.
    keepDrawn_ = false;
    if (width() <= 0 || height() <= 0)
        return;
    imageSize_ = pixels_for(this, size());
    if (image_->size() != imageSize_ || image_->devicePixelRatio() != devicePixelRatioF())
        *image_ = image_for(this, imageSize_);
    image_->fill(to_qcolor(color()));
    painting_ = true;
    canvas_->begin_paint();
    if (OnPaint)
        fire(OnPaint);
    canvas_->end_paint();
    painting_ = false;
}

// An image of the size last given for code that draws or reads outside a
// paint. Before a paint that is due anyway a plain one will do; right after
// a paint what was drawn stays where it fits until the paint that follows.
void TPaintBox::fit_image()
{
    if (imageSize_.isEmpty()) {
        *image_ = QImage();
        keepDrawn_ = false;
        return;
    }
    QImage next = image_for(this, imageSize_);
    next.fill(to_qcolor(color()));
    if (keepDrawn_ && !image_->isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, *image_);
    }
    keepDrawn_ = false;
    *image_ = std::move(next);
}

void TPaintBox::Invalidate()
{
    needsPaint_ = true;
    update();
}

void TPaintBox::Repaint()
{
    // Runs the paint at once (also before the window first shows), so code
    // that paints and then reads the canvas sees the result.
    if (!isHidden())
        render();
    update();
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (needsPaint_ || image_->size() != pixels_for(this, size()))
        render();
    QPainter p(this);
    p.drawImage(0, 0, *image_);
}

void TPaintBox::resizeEvent(QResizeEvent* e)
{
    // The image is made for the new size only when it is next needed. A
    // resize event can also arrive late, for a size the image already has.
    imageSize_ = width() > 0 && height() > 0 ? pixels_for(this, size()) : QSize(0, 0);
    if (image_->size() != imageSize_) {
        if (!needsPaint_)
            keepDrawn_ = true;
        needsPaint_ = true;
    }
    TControl::resizeEvent(e);
}

void TPaintBox::showEvent(QShowEvent* e)
{
    needsPaint_ = true;
    TControl::showEvent(e);
}

// ------------------------------------------------------------------- TImage

TImage::TImage(QWidget* parent)
    : TControl(parent)
    , picture_(std::make_unique<TPicture>())
{
    picture_->OnChange = [this] { pictureChanged(); };
    resize(105, 105);
    setMouseTracking(true);  // OnMouseMove also without a pressed button
}

TImage::~TImage()
{
    picture_->OnChange = nullptr;
}

void TImage::setPictureDrawer(std::function<void(TImage*)> drawer)
{
    drawer_ = std::move(drawer);
    if (autoSize_)
        draw_pending_picture();
    else
        update();
}

void TImage::draw_pending_picture()
{
    if (!drawer_)
        return;
    // Taken out first: drawing sets the picture, which comes back here.
    const std::function<void(TImage*)> drawer = std::move(drawer_);
    drawer_ = nullptr;
    drawer(this);
}

TCanvas* TImage::Canvas()
{
    draw_pending_picture();
    if (picture_->empty()) {
        TBitmap* bmp = picture_->Bitmap();
        bmp->SetSize(width(), height());
    }
    return picture_->Bitmap()->Canvas();
}

void TImage::pictureChanged()
{
    if (autoSize_)
        draw_pending_picture();
    if (autoSize_ && !picture_->empty())
        resize(picture_->width(), picture_->height());
    update();
}

void TImage::setStretch(bool v) { stretch_ = v; update(); }
void TImage::setProportional(bool v) { proportional_ = v; update(); }
void TImage::setCenter(bool v) { center_ = v; update(); }
void TImage::setTransparent(bool v) { transparent_ = v; update(); }

void TImage::setAutoSize(bool v)
{
    autoSize_ = v;
    pictureChanged();
}

QRect TImage::target_rect(int w, int h) const
{
    int tw = w, th = h;
    if (stretch_ || (proportional_ && (w > width() || h > height()))) {
        tw = width();
        th = height();
        if (proportional_ && w > 0 && h > 0) {
            if (double(width()) / w < double(height()) / h) {
                tw = width();
                th = int(double(h) * width() / w);
            } else {
                th = height();
                tw = int(double(w) * height() / h);
            }
        }
    }
    if (center_)
        return QRect((width() - tw) / 2, (height() - th) / 2, tw, th);
    return QRect(0, 0, tw, th);
}

void TImage::paintEvent(QPaintEvent*)
{
    draw_pending_picture();
    const TGraphic* g = picture_->Graphic();
    if (!g || g->empty())
        return;
    const QImage img = drawable_image(g, transparent_);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, stretch_ || proportional_);
    p.drawImage(target_rect(img.width(), img.height()), img);
}
