/*
 * Stacks collapsible panels in a scrolled column and paints their headers. The group holds the
 * panels in stacking order, and Realign gives the shown ones their place and height; adding,
 * removing, moving, hiding or collapsing a panel ends up there. A click on a header goes through
 * setCollapsed, which changes the state, has the group re-stack and fires the event last. A panel
 * without a group still works, with a header 24 pixels high.
 */
#include "CategoryPanels.h"
#include "ComCtrls.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

TCategoryPanelGroup::TCategoryPanelGroup(QWidget* parent)
    : TControl(parent)
    , area_(new QScrollArea(this))
    , stack_(new QWidget)
{
    area_->setWidget(stack_);
    area_->setWidgetResizable(false);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setFrameShape(QFrame::NoFrame);
    setInner(area_);
    headerFont_.setName(QStringLiteral("Tahoma"));
    headerFont_.OnChange = [this] { Realign(); };
    resize(200, 400);
}

TCategoryPanelGroup::~TCategoryPanelGroup()
{
    // The panels sit inside stack_ and are deleted by QWidget after this destructor, so they must
    // forget the group here or their own destructors would call into it.
    for (TCategoryPanel* p : panels_)
        p->group_ = nullptr;
}

TCategoryPanel* TCategoryPanelGroup::Panels(int index) const
{
    return index >= 0 && index < PanelCount() ? panels_[size_t(index)] : nullptr;
}

void TCategoryPanelGroup::setImages(TImageList* list)
{
    images_ = list;
    // Pictures do not change any height; the call serves to repaint the headers.
    Realign();
}

void TCategoryPanelGroup::setHeaderHeight(int h)
{
    headerHeight_ = std::max(1, h);
    Realign();
}

void TCategoryPanelGroup::add_panel(TCategoryPanel* p)
{
    panels_.push_back(p);
    Realign();
}

void TCategoryPanelGroup::remove_panel(TCategoryPanel* p)
{
    std::erase(panels_, p);
    Realign();
}

void TCategoryPanelGroup::move_to_end(TCategoryPanel* p)
{
    std::erase(panels_, p);
    panels_.push_back(p);
    Realign();
}

void TCategoryPanelGroup::CollapseAll()
{
    // Walks a copy, because each collapse fires OnCollapse and a handler that calls MoveToEnd or
    // adds a panel changes panels_ during the loop.
    for (TCategoryPanel* p : std::vector<TCategoryPanel*>(panels_))
        p->Collapse();
}

void TCategoryPanelGroup::ExpandAll()
{
    for (TCategoryPanel* p : std::vector<TCategoryPanel*>(panels_))
        p->Expand();
}

void TCategoryPanelGroup::Realign()
{
    const int sb = area_->verticalScrollBar()->sizeHint().width();
    auto stack_height = [this] {
        int y = 0;
        for (TCategoryPanel* p : panels_)
            if (!p->isHidden())
                y += p->collapsed() ? headerHeight_ : std::max(headerHeight_, p->expandedHeight());
        return y;
    };
    const int total = stack_height();
    // Room for the scroll bar is given up only when the stack is taller than the group. With a
    // height of 400, two open panels of 200 keep the full width, and one more header of 24 makes
    // the panels narrower by sb.
    const int w = std::max(0, width() - (total > height() ? sb : 0));
    int y = 0;
    for (TCategoryPanel* p : panels_) {
        // isHidden, not isVisible: panels of a group that is not on the screen yet still need
        // their places.
        if (p->isHidden())
            continue;
        const int h = p->collapsed() ? headerHeight_ : std::max(headerHeight_, p->expandedHeight());
        p->setGeometry(0, y, w, h);
        p->place_client();
        y += h;
        p->update();
    }
    stack_->resize(w, std::max(total, 1));
}

// --------------------------------------------------------- TCategoryPanel

TCategoryPanel::TCategoryPanel(TCategoryPanelGroup* group)
    : TControl(group ? group->stack() : nullptr)
    , group_(group)
    , client_(new QWidget(this))
{
    // Comes after client_ exists, since add_panel leads to place_client.
    if (group_)
        group_->add_panel(this);
}

TCategoryPanel::~TCategoryPanel()
{
    if (group_)
        group_->remove_panel(this);
}

void TCategoryPanel::setCollapsed(bool v)
{
    if (collapsed_ == v)
        return;
    collapsed_ = v;
    client_->setVisible(!v);
    if (group_)
        group_->Realign();
    update();
    fire(v ? OnCollapse : OnExpand);
}

void TCategoryPanel::setPanelHeight(int h)
{
    // A height below the header's is stored as given, but Realign never makes the panel lower than
    // its header.
    expandedHeight_ = std::max(0, h);
    if (group_)
        group_->Realign();
}

void TCategoryPanel::setCaption(const QString& text)
{
    TControl::setCaption(text);
    update();
}

void TCategoryPanel::setVisible(bool v)
{
    TControl::setVisible(v);
    if (group_)
        group_->Realign();
}

void TCategoryPanel::MoveToEnd()
{
    if (group_)
        group_->move_to_end(this);
}

void TCategoryPanel::resizeEvent(QResizeEvent* e)
{
    TControl::resizeEvent(e);
    place_client();
}

void TCategoryPanel::place_client()
{
    const int hh = group_ ? group_->headerHeight() : 24;
    client_->setGeometry(1, hh, std::max(0, width() - 2), std::max(0, height() - hh - 1));
}

void TCategoryPanel::mousePressEvent(QMouseEvent* e)
{
    const int hh = group_ ? group_->headerHeight() : 24;
    if (e->button() == Qt::LeftButton && e->position().y() < hh)
        setCollapsed(!collapsed_);
    TControl::mousePressEvent(e);
}

void TCategoryPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int hh = group_ ? group_->headerHeight() : 24;
    p.fillRect(rect(), to_qcolor(color()));
    QLinearGradient g(0, 0, 0, hh);
    g.setColorAt(0, QColor(0xF7, 0xF7, 0xF7));
    g.setColorAt(1, QColor(0xDD, 0xDD, 0xDD));
    p.fillRect(QRect(0, 0, width(), hh), g);
    p.setPen(to_qcolor(clBtnShadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawLine(0, hh - 1, width(), hh - 1);
    int x = 6;
    const TImageList* il = group_ ? group_->images() : nullptr;
    const int idx = collapsed_ ? collapsedImageIndex_ : expandedImageIndex_;
    if (il && idx >= 0 && idx < il->Count()) {
        p.drawImage(x, (hh - il->height()) / 2, il->image(idx));
        x += il->width() + 4;
    } else {
        // A chevron shows the state where the program gives no picture.
        const int cx = width() - 14, cy = hh / 2;
        // The chevron stays clear of the caption: in a panel 200 wide it spans 183 to 189, while
        // the caption's room ends at 180.
        p.setPen(QPen(Qt::black, 1));
        if (collapsed_)
            p.drawPolyline(QPolygon({QPoint(cx - 3, cy - 2), QPoint(cx, cy + 1), QPoint(cx + 3, cy - 2)}));
        else
            p.drawPolyline(QPolygon({QPoint(cx - 3, cy + 1), QPoint(cx, cy - 2), QPoint(cx + 3, cy + 1)}));
    }
    const TFont& f = group_ ? group_->HeaderFont() : Font();
    p.setFont(f.qfont());
    p.setPen(to_qcolor(f.color()));
    // A caption wider than its room shows shortened, the whole of it as the
    // hint, unless the program gave the panel a hint of its own.
    const QRect room(x, 0, width() - x - 20, hh);
    const QString whole = caption();
    const QString shown = QFontMetrics(f.qfont()).elidedText(whole, Qt::ElideRight, room.width(), Qt::TextShowMnemonic);
    if (shown != whole) {
        // A hint equal to cutCaptionHint_ was set here earlier and may be replaced when the
        // caption changes; any other text belongs to the program and stays.
        if (toolTip().isEmpty() || toolTip() == cutCaptionHint_) {
            cutCaptionHint_ = QString(whole).remove(QLatin1Char('&'));
            setToolTip(cutCaptionHint_);
        }
    } else if (!cutCaptionHint_.isEmpty() && toolTip() == cutCaptionHint_) {
        // The caption fits again, so the hint made for the shortened one goes.
        setToolTip(QString());
        cutCaptionHint_.clear();
    }
    p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, shown);
}
