#include "ExtCtrls.h"

#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>

namespace {

// Draws one bevel ring inside r and shrinks r by its width.
void draw_bevel(QPainter& p, QRect& r, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    if (cut != bvSpace) {
        const QColor light = to_qcolor(clWhite);
        const QColor dark = to_qcolor(clBtnShadow);
        const QColor topLeft = cut == bvRaised ? light : dark;
        const QColor bottomRight = cut == bvRaised ? dark : light;
        for (int i = 0; i < width; ++i) {
            const QRect q = r.adjusted(i, i, -i, -i);
            p.setPen(topLeft);
            p.drawLine(q.topLeft(), q.topRight());
            p.drawLine(q.topLeft(), q.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(q.bottomLeft(), q.bottomRight());
            p.drawLine(q.topRight(), q.bottomRight());
        }
    }
    r.adjust(width, width, -width, -width);
}

}  // namespace

// -------------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget* parent)
    : TControl(parent)
{
    resize(185, 41);
}

void TPanel::setCaption(const QString& text)
{
    TControl::setCaption(text);
}

void TPanel::setAlignment(TAlignment a) { alignment_ = a; update(); }
void TPanel::setBevelOuter(TBevelCut b) { bevelOuter_ = b; update(); }
void TPanel::setBevelInner(TBevelCut b) { bevelInner_ = b; update(); }
void TPanel::setBevelWidth(int w) { bevelWidth_ = qMax(1, w); update(); }
void TPanel::setBorderStyle(TFormBorderStyle s) { borderStyle_ = s; update(); }

TColor TPanel::shown_color() const
{
    if (parentColor()) {
        if (auto* parent = dynamic_cast<const TControl*>(parentWidget()))
            return parent->color();
    }
    return color();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), to_qcolor(shown_color()));
    if (borderStyle_ == bsSingle) {
        p.setPen(to_qcolor(clBlack));
        p.drawRect(r);
        r.adjust(1, 1, -1, -1);
    }
    draw_bevel(p, r, bevelOuter_, bevelWidth_);
    draw_bevel(p, r, bevelInner_, bevelWidth_);
    if (caption().isEmpty())
        return;
    p.setFont(Font().qfont());
    p.setPen(to_qcolor(isEnabled() ? Font().color() : clGrayText));
    int flags = Qt::AlignVCenter | (showAccelChar_ ? Qt::TextShowMnemonic : 0);
    flags |= alignment_ == taLeftJustify ? Qt::AlignLeft : alignment_ == taRightJustify ? Qt::AlignRight
                                                                                       : Qt::AlignHCenter;
    p.drawText(r.adjusted(1, 0, -1, 0), flags, caption());
}

// --------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(QWidget* parent)
    : TControl(parent)
    , box_(new QGroupBox(this))
{
    setInner(box_);
    setParentColor(true);
    resize(185, 105);
    items_.OnChange = [this] { items_changed(); };
}

void TRadioGroup::setCaption(const QString& text)
{
    TControl::setCaption(text);
    box_->setTitle(text);
}

QRadioButton* TRadioGroup::button(int i) const
{
    return i >= 0 && i < int(buttons_.size()) ? buttons_[i] : nullptr;
}

void TRadioGroup::items_changed()
{
    const int n = items_.Count();
    while (int(buttons_.size()) > n) {
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (int(buttons_.size()) < n) {
        const int i = int(buttons_.size());
        auto* b = new QRadioButton(this);
        // The button takes the group's font by itself, unless its kind has
        // a font of its own.
        if (const QFont font = Font().qfont(); b->font() != font)
            b->setFont(font);
        QObject::connect(b, &QRadioButton::clicked, b, [this, i] { button_clicked(i); });
        b->show();
        buttons_.push_back(b);
    }
    for (int i = 0; i < n; ++i)
        buttons_[i]->setText(items_.Strings(i));
    if (itemIndex_ >= n)
        itemIndex_ = n - 1;
    for (int i = 0; i < n; ++i)
        buttons_[i]->setChecked(i == itemIndex_);
    arrange_buttons();
}

void TRadioGroup::arrange_buttons()
{
    const int n = int(buttons_.size());
    if (n == 0)
        return;
    const int cols = qMax(1, columns_);
    const int perCol = (n + cols - 1) / cols;
    const int textHeight = QFontMetrics(Font().qfont()).height();
    const int buttonWidth = (width() - 10) / cols;
    const int space = height() - textHeight - 5;
    const int buttonHeight = qMax(1, space / perCol);
    const int topMargin = textHeight + 1 + (space % perCol) / 2;
    for (int i = 0; i < n; ++i) {
        buttons_[i]->setGeometry((i / perCol) * buttonWidth + 8, (i % perCol) * buttonHeight + topMargin,
                                 buttonWidth, buttonHeight);
    }
}

void TRadioGroup::setItemIndex(int i)
{
    i = qBound(-1, i, items_.Count() - 1);
    if (i == itemIndex_)
        return;
    itemIndex_ = i;
    for (int k = 0; k < int(buttons_.size()); ++k) {
        buttons_[k]->setAutoExclusive(false);
        buttons_[k]->setChecked(k == i);
        buttons_[k]->setAutoExclusive(true);
    }
    if (i >= 0)
        fire(OnClick);
}

void TRadioGroup::button_clicked(int i)
{
    if (i == itemIndex_)
        return;
    setItemIndex(i);
}

void TRadioGroup::setColumns(int n)
{
    columns_ = qBound(1, n, 16);
    arrange_buttons();
}

void TRadioGroup::resizeEvent(QResizeEvent* e)
{
    TControl::resizeEvent(e);
    arrange_buttons();
}

void TRadioGroup::fontChanged()
{
    TControl::fontChanged();
    for (QRadioButton* b : buttons_)
        b->setFont(Font().qfont());
    arrange_buttons();
}

// -------------------------------------------------------------------- TBevel

TBevel::TBevel(QWidget* parent)
    : TControl(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(50, 50);
}

void TBevel::setShape(TBevelShape s) { shape_ = s; update(); }
void TBevel::setStyle(TBevelStyle s) { style_ = s; update(); }

void TBevel::paintEvent(QPaintEvent*)
{
    if (shape_ == bsSpacer)
        return;
    QPainter p(this);
    const QColor first = to_qcolor(style_ == bsLowered ? clBtnShadow : clWhite);
    const QColor second = to_qcolor(style_ == bsLowered ? clWhite : clBtnShadow);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    auto line = [&p](const QColor& c, QPoint a, QPoint b) {
        p.setPen(c);
        p.drawLine(a, b);
    };
    switch (shape_) {
    case bsBox:
        line(first, r.topLeft(), r.topRight());
        line(first, r.topLeft(), r.bottomLeft());
        line(second, r.bottomLeft(), r.bottomRight());
        line(second, r.topRight(), r.bottomRight());
        break;
    case bsFrame:
        p.setPen(first);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(second);
        p.drawRect(r.adjusted(1, 1, 0, 0));
        break;
    case bsTopLine:
        line(first, r.topLeft(), r.topRight());
        line(second, r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1));
        break;
    case bsBottomLine:
        line(first, r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1));
        line(second, r.bottomLeft(), r.bottomRight());
        break;
    case bsLeftLine:
        line(first, r.topLeft(), r.bottomLeft());
        line(second, r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0));
        break;
    case bsRightLine:
        line(first, r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
        line(second, r.topRight(), r.bottomRight());
        break;
    default:
        break;
    }
}

// -------------------------------------------------------------------- TTimer

TTimer::TTimer(QObject* owner)
    : QObject(owner)
    , timer_(new QTimer(this))
{
    QObject::connect(timer_, &QTimer::timeout, this, [this] { fire(); });
    update_timer();
}

void TTimer::setEnabled(bool v)
{
    if (enabled_ == v)
        return;
    enabled_ = v;
    update_timer();
}

void TTimer::setInterval(int ms)
{
    interval_ = qMax(0, ms);
    update_timer();
}

void TTimer::update_timer()
{
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void TTimer::fire()
{
    if (OnTimer)
        dispatch_event([this] { OnTimer(this); });
}
