/*
 * Draws the speed button by hand and dresses a Qt push button as a picture button. In the speed
 * button, mouse handlers and setters only change state and call update(); paintEvent later reads
 * that state, takes the matching picture from glyph_frame() and lays it out with the caption.
 * Group exclusion has no object of its own: the buttons find each other among the parent's
 * children by group index, so a button without a parent has no siblings to release. The picture
 * button looks up its preset caption, result and icon in a table and leaves painting to Qt.
 */
#include "Buttons.h"

#include "Forms.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

// -------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(QWidget* parent)
    : TControl(parent)
{
    resize(23, 22);
}

void TSpeedButton::setDown(bool v)
{
    if (groupIndex_ == 0)
        v = false;
    if (v == down_)
        return;
    // Past the equality test a button that is down can only be asked to go up, so this refuses the
    // request and keeps one button of the group down.
    if (down_ && !allowAllUp_)
        return;
    down_ = v;
    if (v)
        release_group_siblings();
    update();
}

// Writes down_ of the siblings directly, because setDown(false) would be refused while AllowAllUp
// is off. No OnClick fires for the buttons that go up.
void TSpeedButton::release_group_siblings()
{
    if (!parentWidget() || groupIndex_ == 0)
        return;
    for (QObject* o : parentWidget()->children()) {
        auto* other = dynamic_cast<TSpeedButton*>(o);
        if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
            other->down_ = false;
            other->update();
        }
    }
}

void TSpeedButton::setGroupIndex(int g)
{
    groupIndex_ = g;
    // Cleared directly, since setDown(false) would leave the button down when AllowAllUp is off,
    // and a button without a group must be up.
    if (g == 0)
        down_ = false;
    update();
}

void TSpeedButton::setAllowAllUp(bool v)
{
    // Set before the early return, so a button with no parent or group still keeps the value.
    allowAllUp_ = v;
    // The whole group shares the setting, as in the old library.
    if (!parentWidget() || groupIndex_ == 0)
        return;
    for (QObject* o : parentWidget()->children()) {
        auto* other = dynamic_cast<TSpeedButton*>(o);
        if (other && other->groupIndex_ == groupIndex_)
            other->allowAllUp_ = v;
    }
}

void TSpeedButton::setFlat(bool v) { flat_ = v; update(); }
void TSpeedButton::setGlyph(const QImage& image) { glyph_ = image; update(); }
// The lower bound of 1 keeps the frame width division in glyph_frame() from dividing by zero.
void TSpeedButton::setNumGlyphs(int n) { numGlyphs_ = qBound(1, n, 4); update(); }
void TSpeedButton::setLayout(TButtonLayout l) { layout_ = l; update(); }
void TSpeedButton::setSpacing(int s) { spacing_ = s; update(); }
void TSpeedButton::setMargin(int m) { margin_ = m; update(); }

// Down moves before OnClick fires, so the handler reads the new state. Clicking the down button of
// a group without AllowAllUp leaves it down but still fires OnClick.
void TSpeedButton::Click()
{
    if (groupIndex_ != 0)
        setDown(!down_);
    fire(OnClick);
}

void TSpeedButton::enterEvent(QEnterEvent* e)
{
    TControl::enterEvent(e);
    hover_ = true;
    update();
}

void TSpeedButton::leaveEvent(QEvent* e)
{
    TControl::leaveEvent(e);
    hover_ = false;
    update();
}

void TSpeedButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled()) {
        pressing_ = true;
        update();
    }
    TControl::mousePressEvent(e);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* e)
{
    pressing_ = false;
    update();
    TControl::mouseReleaseEvent(e);
}

namespace {

// A button with a single picture shows it faded to grey while disabled, as
// its caption turns grey: a disabled choice must not look like one to click.
QImage greyed_glyph(const QImage& glyph)
{
    // This format keeps colour apart from alpha, so the colours can be averaged below without
    // touching transparency, and each pixel can be read as one QRgb.
    QImage g = glyph.convertToFormat(QImage::Format_ARGB32);
    const QColor face = to_qcolor(clBtnFace);
    for (int y = 0; y < g.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(g.scanLine(y));
        for (int x = 0; x < g.width(); ++x) {
            const int grey = qGray(line[x]);
            // Halfway between the pixel's grey and the button face: with a face channel of 240,
            // black becomes 120 and white 247.
            line[x] = qRgba((grey + face.red()) / 2, (grey + face.green()) / 2, (grey + face.blue()) / 2, qAlpha(line[x]));
        }
    }
    return g;
}

}  // namespace

// Picks the frame by state, disabled before pressed before down, and falls back to the first frame
// when the picture has none for that state. A picture 64 wide with 4 frames gives frames of 16,
// the down frame starting at x = 48. Only a single picture is greyed here; with more frames the
// second one serves as the disabled look.
QImage TSpeedButton::glyph_frame() const
{
    if (glyph_.isNull())
        return glyph_;
    if (numGlyphs_ <= 1)
        return isEnabled() ? glyph_ : greyed_glyph(glyph_);
    const int w = glyph_.width() / numGlyphs_;
    int frame = 0;
    if (!isEnabled() && numGlyphs_ > 1)
        frame = 1;
    else if (pressing_ && numGlyphs_ > 2)
        frame = 2;
    else if (down_ && numGlyphs_ > 3)
        frame = 3;
    return glyph_.copy(frame * w, 0, w, glyph_.height());
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const bool sunken = down_ || pressing_;
    p.fillRect(rect(), to_qcolor(down_ && !pressing_ ? RGB(0xFA, 0xFA, 0xFA) : clBtnFace));
    // A flat button gets its edges only while sunken, or while the mouse is over it and it is
    // enabled.
    if (!flat_ || sunken || (hover_ && isEnabled())) {
        const QColor light = to_qcolor(clWhite);
        const QColor dark = to_qcolor(clBtnShadow);
        p.setPen(sunken ? dark : light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(sunken ? light : dark);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    const QImage g = glyph_frame();
    const QFontMetrics fm(Font().qfont());
    const QString text = caption();
    // Measured with the same mnemonic flag as the drawing below, so the ampersand takes no width.
    const QSize ts = text.isEmpty() ? QSize() : fm.size(Qt::TextShowMnemonic, text);
    const QSize gs = g.isNull() ? QSize() : g.size();
    const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    const int gap = (!g.isNull() && !text.isEmpty()) ? spacing_ : 0;
    const int total = horizontal ? gs.width() + gap + ts.width() : gs.height() + gap + ts.height();
    const int extent = horizontal ? width() : height();
    // A negative margin centres picture and caption as one block. In a width of 100, a picture of
    // 16, spacing 4 and text of 40 make 60, so the block starts at 20: with the picture on the
    // left the text starts at 40, with it on the right the text starts at 20 and the picture at
    // 64.
    int start = margin_ >= 0 ? margin_ : (extent - total) / 2;
    const int shift = sunken ? 1 : 0;
    QPoint gp, tp;
    if (horizontal) {
        const bool glyphFirst = layout_ == blGlyphLeft;
        const int gx = glyphFirst ? start : start + ts.width() + gap;
        const int tx = glyphFirst ? start + gs.width() + gap : start;
        gp = QPoint(gx, (height() - gs.height()) / 2);
        tp = QPoint(tx, (height() - ts.height()) / 2);
    } else {
        const bool glyphFirst = layout_ == blGlyphTop;
        const int gy = glyphFirst ? start : start + ts.height() + gap;
        const int ty = glyphFirst ? start + gs.height() + gap : start;
        gp = QPoint((width() - gs.width()) / 2, gy);
        tp = QPoint((width() - ts.width()) / 2, ty);
    }
    if (!g.isNull())
        p.drawImage(gp + QPoint(shift, shift), g);
    if (!text.isEmpty()) {
        p.setFont(Font().qfont());
        p.setPen(to_qcolor(isEnabled() ? Font().color() : clGrayText));
        p.drawText(QRect(tp + QPoint(shift, shift), ts), Qt::AlignCenter | Qt::TextShowMnemonic, text);
    }
}

// ------------------------------------------------------------------- TBitBtn

namespace {

struct KindInfo {
    const char* caption;
    int modalResult;
    QStyle::StandardPixmap icon;
};

// Help and Close carry mrNone; a close button ends its form through TBitBtn::Click instead.
KindInfo kind_info(TBitBtnKind k)
{
    switch (k) {
    case bkOK: return {"OK", mrOk, QStyle::SP_DialogOkButton};
    case bkCancel: return {"Cancel", mrCancel, QStyle::SP_DialogCancelButton};
    case bkHelp: return {"&Help", mrNone, QStyle::SP_DialogHelpButton};
    case bkYes: return {"&Yes", mrYes, QStyle::SP_DialogYesButton};
    case bkNo: return {"&No", mrNo, QStyle::SP_DialogNoButton};
    case bkClose: return {"&Close", mrNone, QStyle::SP_DialogCloseButton};
    case bkAbort: return {"Abort", mrAbort, QStyle::SP_DialogAbortButton};
    case bkRetry: return {"&Retry", mrRetry, QStyle::SP_DialogRetryButton};
    case bkIgnore: return {"&Ignore", mrIgnore, QStyle::SP_DialogIgnoreButton};
    case bkAll: return {"&All", mrYes + 2, QStyle::SP_DialogYesToAllButton};
    default: return {"", mrNone, QStyle::SP_CustomBase};
    }
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent)
    : TButton(parent)
{
}

// bkCustom returns early, so caption, result and icon stay as they were.
void TBitBtn::setKind(TBitBtnKind k)
{
    kind_ = k;
    if (k == bkCustom)
        return;
    const KindInfo info = kind_info(k);
    setCaption(QString::fromLatin1(info.caption));
    setModalResult(info.modalResult);
    if (k == bkOK || k == bkYes)
        setDefault(true);
    if (k == bkCancel || k == bkNo)
        setCancel(true);
    // A picture set by the program wins over the standard icon of the kind.
    if (glyph_.isNull())
        button_->setIcon(button_->style()->standardIcon(info.icon));
}

void TBitBtn::setGlyph(const QImage& image)
{
    glyph_ = image;
    button_->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    // Without this Qt would shrink a picture larger than the style's default icon size.
    if (!image.isNull())
        button_->setIconSize(image.size());
}

void TBitBtn::setLayout(TButtonLayout l)
{
    layout_ = l;
    // Qt places the icon on the far side when the direction is reversed.
    button_->setLayoutDirection(l == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// For a close button OnClick runs first, while the form has not yet been told to close; without a
// parent form only OnClick fires.
void TBitBtn::Click()
{
    if (kind_ == bkClose) {
        fire(OnClick);
        if (TForm* form = parent_form(this))
            form->Close();
        return;
    }
    TButton::Click();
}
