/*
 * Builds the common controls on Qt: progress bar, track bar, tree and scroll box wrap a Qt widget,
 * while status bar, tabs and tool bar buttons are painted here. Setters store the value in the
 * control and then bring the screen in line through a single routine such as sync, layout_pages,
 * arrange or Realign. User input comes back through Qt signals or mouse events and ends in the
 * same setters. Pages and tool buttons register with their container when made and leave it when
 * destroyed, so the container's list and its children must stay in step.
 */
#include "ComCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {
void draw_text(QPainter& p, const TFont& font, const QRect& r, int flags, const QString& text)
{
    p.setFont(font.qfont());
    p.setPen(to_qcolor(font.color()));
    p.drawText(r, flags, text);
}

// The bottom and right edges are drawn last, so the bottom-left and top-right corners take their
// colour.
void draw_bevel(QPainter& p, const QRect& r, bool sunken)
{
    p.setPen(to_qcolor(sunken ? clBtnShadow : clWhite));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(to_qcolor(sunken ? clWhite : clBtnShadow));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
}  // namespace

// ================================================================ TImageList

TImageList::TImageList(int width, int height)
    : width_(width)
    , height_(height)
{
}

TImageList::~TImageList() = default;

// Cuts a strip into pictures of the list's width and returns the index of the first one, or -1
// when there is nothing to add. With a width of 16, a strip of 48 gives three pictures, one of 40
// gives two and loses its last 8 columns, and one of 10 still gives one.
int TImageList::Add(const TBitmap* image)
{
    if (!image || image->empty())
        return -1;
    const QImage src = image->toImage();
    const int first = Count();
    // The inner max keeps a list of width 0 from dividing by zero.
    const int slices = std::max(1, src.width() / std::max(1, width_));
    for (int i = 0; i < slices; ++i) {
        QImage piece(width_, height_, QImage::Format_ARGB32);
        // White shows wherever the source is transparent or does not reach, as with a strip
        // narrower or lower than the list's size.
        piece.fill(Qt::white);
        QPainter p(&piece);
        p.drawImage(0, 0, src, i * width_, 0, width_, height_);
        images_.push_back(piece);
    }
    return first;
}

// Adds the pictures as Add does, then makes each pixel of the mask colour fully transparent. The
// comparison leaves out the alpha byte. Since Add fills with white first, a white mask also clears
// the parts the source did not cover.
int TImageList::AddMasked(const TBitmap* image, TColor maskColor)
{
    const int first = Add(image);
    if (first < 0)
        return first;
    const QRgb key = to_qcolor(maskColor).rgb() & 0xFFFFFF;
    // Starts at the first new picture, so those already in the list keep their pixels.
    for (size_t i = size_t(first); i < images_.size(); ++i) {
        QImage& img = images_[i];
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == key)
                    img.setPixel(x, y, 0);
    }
    return first;
}

void TImageList::Clear()
{
    images_.clear();
}

// An index out of range gives a null image, which TTreeView::refresh_icon takes as "no picture".
QImage TImageList::image(int index) const
{
    return index >= 0 && index < Count() ? images_[size_t(index)] : QImage();
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) const
{
    if (!bitmap || index < 0 || index >= Count())
        return false;
    bitmap->SetSize(width_, height_);
    TBitmap tmp;
    tmp.setImage(images_[size_t(index)]);
    // The white ground covers the whole bitmap before the picture is drawn on it.
    bitmap->Canvas()->Brush().setColor(clWhite);
    bitmap->Canvas()->FillRect(Rect(0, 0, width_, height_));
    bitmap->Canvas()->Draw(0, 0, &tmp);
    return true;
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const
{
    if (!canvas || index < 0 || index >= Count())
        return;
    TBitmap tmp;
    QImage img = images_[size_t(index)];
    if (!enabled)
        img = img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
    tmp.setImage(img);
    canvas->Draw(x, y, &tmp);
}

// ================================================================ TStatusBar

void TStatusPanel::setText(const QString& t)
{
    text_ = t;
    // owner_ is set by AddPanel; a panel without a bar just keeps the value.
    if (owner_)
        owner_->update();
}

void TStatusPanel::setWidth(int w)
{
    width_ = w;
    if (owner_)
        owner_->update();
}

TStatusBar::TStatusBar(QWidget* parent)
    : TControl(parent)
{
    resize(200, 19);
    setAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

TStatusPanel* TStatusBar::AddPanel(int width)
{
    // The panels are held by pointer, so one handed out earlier keeps its address when the vector
    // grows. The bar owns them, and callers must not delete them.
    panels_.push_back(std::make_unique<TStatusPanel>());
    panels_.back()->owner_ = this;
    panels_.back()->width_ = width;
    update();
    return panels_.back().get();
}

TStatusPanel* TStatusBar::Panels(int index)
{
    return index >= 0 && index < panelCount() ? panels_[size_t(index)].get() : nullptr;
}

void TStatusBar::setSimplePanel(bool v)
{
    simplePanel_ = v;
    update();
}

void TStatusBar::setSimpleText(const QString& t)
{
    simpleText_ = t;
    update();
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), to_qcolor(color()));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // In simple mode the panels stay in the list but are not drawn, so switching back shows them
    // as they were.
    if (simplePanel_) {
        draw_text(p, Font(), rect().adjusted(3, 0, -3, 0), flags, simpleText_);
        return;
    }
    int x = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        // The last panel takes what is left.
        const int w = i + 1 == panels_.size() ? std::max(panels_[i]->width(), width() - x) : panels_[i]->width();
        // Two pixels are left free between panels. In a bar 200 wide with panels of 50 and 50, the
        // last one gets 150; had it asked for 180, it would keep 180 and run past the edge.
        const QRect r(x, 1, w - 2, height() - 2);
        draw_bevel(p, r, true);
        draw_text(p, Font(), r.adjusted(3, 0, -3, 0), flags, panels_[i]->text());
        x += w;
    }
}

// ============================================================== TProgressBar

TProgressBar::TProgressBar(QWidget* parent)
    : TControl(parent)
    , bar_(new QProgressBar(this))
{
    bar_->setTextVisible(false);
    setInner(bar_);
    resize(150, 17);
    sync();
}

// Hands range and position to the Qt bar, or only notes that they are due.
void TProgressBar::sync()
{
    // A bar nobody sees takes its range and value when it is shown: Qt
    // works out for every new value whether it needs painting, hidden or
    // not, and a run moves a hidden bar a dozen times.
    if (!isVisible()) {
        barBehind_ = true;
        return;
    }
    barBehind_ = false;
    bar_->setRange(min_, std::max(min_, max_));
    bar_->setValue(position_);
}

void TProgressBar::showEvent(QShowEvent* e)
{
    TControl::showEvent(e);
    // Qt already counts the widget as visible when it sends the show event, so sync gets past its
    // test and delivers what was put off.
    if (barBehind_)
        sync();
}

void TProgressBar::setMin(int v)
{
    min_ = v;
    // A raised minimum pulls the position up with it. It may also pass the maximum: with min 150
    // and max 100, the range in use is 150 to 150 and max_ keeps its 100.
    position_ = std::max(position_, min_);
    sync();
}

void TProgressBar::setMax(int v)
{
    max_ = v;
    // Lowering the maximum to 60 takes a position of 80 down to 60, but never below min_.
    position_ = std::min(position_, std::max(min_, max_));
    sync();
}

void TProgressBar::setPosition(int v)
{
    // std::clamp needs its lower bound not above the upper one, which the inner max ensures even
    // when max_ is below min_.
    position_ = std::clamp(v, min_, std::max(min_, max_));
    sync();
}

// ================================================================= TTrackBar

TTrackBar::TTrackBar(QWidget* parent)
    : TControl(parent)
    , slider_(new QSlider(Qt::Horizontal))
{
    setInner(slider_);
    resize(150, 45);
    // Reacts only to moves made by the user; the ones sync causes come with syncing_ set.
    QObject::connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_)
            setPosition(v);
    });
    sync();
}

// Pushes the stored values into the slider. Changing the range can make QSlider move its value and
// signal it halfway through, and without syncing_ that passing value would come back through
// setPosition and overwrite position_.
void TTrackBar::sync()
{
    syncing_ = true;
    slider_->setRange(min_, std::max(min_, max_));
    slider_->setValue(position_);
    slider_->setTickInterval(frequency_);
    slider_->setPageStep(pageSize_);
    slider_->setTickPosition(tickMarks_ == tmBoth        ? QSlider::TicksBothSides
                             : tickMarks_ == tmTopLeft ? QSlider::TicksAbove
                                                       : QSlider::TicksBelow);
    syncing_ = false;
}

void TTrackBar::setMin(int v)
{
    min_ = v;
    // Setting the same position again clamps it to the new bounds and fires OnChange if it had to
    // move: with position 3, a minimum of 5 gives 5 and one event.
    setPosition(position_);
    sync();
}

void TTrackBar::setMax(int v)
{
    max_ = v;
    setPosition(position_);
    sync();
}

// Serves both the slider and the program, so OnChange fires for a change made from code too.
// Setting the value it already has fires nothing. The slider is brought in line before the handler
// runs, so the handler sees both in agreement.
void TTrackBar::setPosition(int v)
{
    const int p = std::clamp(v, min_, std::max(min_, max_));
    const bool changed = p != position_;
    position_ = p;
    sync();
    if (changed && OnChange)
        dispatch_event([this] { OnChange(this); });
}

void TTrackBar::setFrequency(int v)
{
    // An interval of 0 would let QSlider choose the ticks by itself from its steps.
    frequency_ = std::max(1, v);
    sync();
}

void TTrackBar::setPageSize(int v)
{
    pageSize_ = v;
    sync();
}

void TTrackBar::setTickMarks(TTickMark m)
{
    tickMarks_ = m;
    sync();
}

// =================================================================== TUpDown

TUpDown::TUpDown(QWidget* parent)
    : TControl(parent)
{
    auto* next = new QToolButton(this);
    auto* prev = new QToolButton(this);
    next_ = next;
    prev_ = prev;
    QObject::connect(next, &QToolButton::clicked, this, [this] { Step(btNext); });
    QObject::connect(prev, &QToolButton::clicked, this, [this] { Step(btPrev); });
    // A button held down keeps sending clicks, and each of them is a full Step with its own
    // events.
    next->setAutoRepeat(true);
    prev->setAutoRepeat(true);
    resize(17, 21);
    layout_buttons();
}

// Splits the control between the two buttons. The second one takes the odd pixel: a height of 21
// gives 10 for the upper and 11 for the lower. The casts hold because the constructor puts
// QToolButton objects into next_ and prev_.
void TUpDown::layout_buttons()
{
    auto* next = static_cast<QToolButton*>(next_);
    auto* prev = static_cast<QToolButton*>(prev_);
    if (orientation_ == udVertical) {
        next->setArrowType(Qt::UpArrow);
        prev->setArrowType(Qt::DownArrow);
        next->setGeometry(0, 0, width(), height() / 2);
        prev->setGeometry(0, height() / 2, width(), height() - height() / 2);
    } else {
        next->setArrowType(Qt::RightArrow);
        prev->setArrowType(Qt::LeftArrow);
        prev->setGeometry(0, 0, width() / 2, height());
        next->setGeometry(width() / 2, 0, width() - width() / 2, height());
    }
}

void TUpDown::resizeEvent(QResizeEvent* e)
{
    TControl::resizeEvent(e);
    layout_buttons();
}

void TUpDown::setOrientation(TUDOrientation o)
{
    orientation_ = o;
    layout_buttons();
}

void TUpDown::setMin(int v)
{
    min_ = v;
    // Clamps the present position to the new bound and shows the result in the edit; no event is
    // fired.
    setPosition(position_);
}

void TUpDown::setMax(int v)
{
    max_ = v;
    setPosition(position_);
}

void TUpDown::setPosition(int v)
{
    // The bounds may come in either order: min 10 and max 0 still allow 0 to 10. That also keeps
    // std::clamp valid while setMin and setMax are called one after the other.
    position_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    show_in_associate();
}

void TUpDown::setAssociate(TEdit* edit)
{
    associate_ = edit;
    if (associate_) {
        // Sits at the right end of its edit, as the old control placed itself.
        if (associate_->parentWidget() == parentWidget())
            setBounds(associate_->left() + associate_->width(), associate_->top(), width(), associate_->height());
        show_in_associate();
    }
}

// Writes only when the text differs from the plain number, so an unchanged position leaves the
// edit alone, while "007" at position 7 becomes "7".
void TUpDown::show_in_associate()
{
    if (associate_ && associate_->text() != QString::number(position_))
        associate_->setText(QString::number(position_));
}

// Runs one click of a button: takes over a typed number, asks OnChanging, moves, then reports
// through OnClick. With a range of 0 to 100 and a step of 1, a typed 41 followed by the next
// button gives 42. Text that is no whole number is ignored and the step starts from the old
// position.
void TUpDown::Step(TUDBtnType button)
{
    // A number typed into the edit counts as the position first.
    if (associate_) {
        bool ok = false;
        const int typed = associate_->text().trimmed().toInt(&ok);
        if (ok)
            position_ = std::clamp(typed, std::min(min_, max_), std::max(min_, max_));
    }
    // Starts as true, so without a handler the step goes ahead.
    bool allow = true;
    if (OnChanging)
        dispatch_event([&] { OnChanging(this, allow); });
    if (!allow)
        return;
    // Reads position_ after OnChanging, so a position set by that handler is the one stepped from.
    // The result is clamped, and OnClick fires even when the end of the range leaves it unchanged.
    setPosition(position_ + (button == btNext ? increment_ : -increment_));
    if (OnClick)
        dispatch_event([&] { OnClick(this, button); });
}

// ================================================================= TTreeView

QString TTreeNode::text() const { return item_->text(0); }
void TTreeNode::setText(const QString& t) { item_->setText(0, t); }
bool TTreeNode::expanded() const { return item_->isExpanded(); }
void TTreeNode::setExpanded(bool v) { item_->setExpanded(v); }
// The node compares itself with the tree's current item; it keeps no flag of its own that could go
// stale.
bool TTreeNode::selected() const { return tree_->selected() == this; }

void TTreeNode::setSelected(bool v)
{
    // Unselecting acts only on the node that is selected, or it would drop the selection of
    // another one.
    if (v)
        tree_->setSelected(this);
    else if (selected())
        tree_->setSelected(nullptr);
}

void TTreeNode::setImageIndex(int i)
{
    imageIndex_ = i;
    tree_->refresh_icon(this);
}

// Greyed by hand: the toolkit's disabled item disables its children too,
// and a greyed root keeps its children usable.
void TTreeNode::setEnabled(bool v)
{
    enabled_ = v;
    item_->setFlags(v ? item_->flags() | Qt::ItemIsSelectable : item_->flags() & ~Qt::ItemIsSelectable);
    // An empty value removes the colour set for the greyed state, so the tree's normal text colour
    // applies again.
    if (v)
        item_->setData(0, Qt::ForegroundRole, QVariant());
    else
        item_->setForeground(0, tree_->palette().brush(QPalette::Disabled, QPalette::Text));
    tree_->refresh_icon(this);
}

// For a top-level node the item has no parent, and node_of turns that null into a null node.
TTreeNode* TTreeNode::parent() const { return tree_->node_of(item_->parent()); }
// Counts direct children only, unlike TTreeNodes::Count, which covers the whole tree.
int TTreeNode::Count() const { return item_->childCount(); }
TTreeNode* TTreeNode::Item(int i) const { return tree_->node_of(item_->child(i)); }

// Counts the ancestors: 0 for a top-level node, 2 for a grandchild.
int TTreeNode::level() const
{
    int n = 0;
    for (auto* p = item_->parent(); p; p = p->parent())
        ++n;
    return n;
}

void TTreeNode::Expand(bool recurse)
{
    item_->setExpanded(true);
    // Works down the branch node by node; each child item has its node, because make_node
    // registers them together.
    if (recurse)
        for (int i = 0; i < Count(); ++i)
            Item(i)->Expand(true);
}

void TTreeNode::Collapse(bool recurse)
{
    item_->setExpanded(false);
    if (recurse)
        for (int i = 0; i < Count(); ++i)
            Item(i)->Collapse(true);
}

// Frees all items and all nodes, so node pointers kept elsewhere are dead afterwards. Data
// pointers given with the nodes are not freed.
void TTreeNodes::Clear()
{
    tree_->tree_->clear();
    tree_->nodes_.clear();
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const QString& text)
{
    return AddObject(sibling, text, nullptr);
}

// The sibling only tells the level: the new node goes to the end of the same parent's children,
// not next to the sibling. With null it goes to the end of the top level.
TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const QString& text, void* data)
{
    TTreeNode* parent = sibling ? sibling->parent() : nullptr;
    return AddChildObject(parent, text, data);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const QString& text)
{
    return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const QString& text, void* data)
{
    // The constructor of QTreeWidgetItem appends the item to its parent and gives it to the tree,
    // so it needs no separate insertion.
    auto* item = parent ? new QTreeWidgetItem(parent->item_) : new QTreeWidgetItem(tree_->tree_);
    return tree_->make_node(item, text, data);
}

void TTreeNodes::Delete(TTreeNode* node)
{
    if (!node)
        return;
    // The item is read first, because forget frees the node itself. The nodes of the branch must
    // go before the item does: forget walks the item's children, and deleting the item deletes
    // them as well.
    QTreeWidgetItem* item = node->item_;
    tree_->forget(item);
    delete item;
}

int TTreeNodes::Count() const
{
    return int(tree_->nodes_.size());
}

// Counts through the tree from top to bottom, children right after their parent and collapsed ones
// included. For A with a child B, followed by C, index 1 is B and 2 is C. The walk starts anew for
// each call, so a loop over all indexes gets slow on a large tree. An index out of range gives
// null.
TTreeNode* TTreeNodes::Item(int index) const
{
    int i = 0;
    for (QTreeWidgetItemIterator it(tree_->tree_); *it; ++it, ++i)
        if (i == index)
            return tree_->node_of(*it);
    return nullptr;
}

TTreeNode* TTreeNodes::GetFirstNode() const
{
    return Item(0);
}

TTreeView::TTreeView(QWidget* parent)
    : TControl(parent)
    , tree_(new QTreeWidget(this))
    , items_(this)
{
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    setInner(tree_);
    resize(121, 97);
    // Qt sends this for a selection made from code as well as by the user, so OnChange fires for
    // both; the node is null when nothing is current any more.
    QObject::connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* cur, QTreeWidgetItem*) {
        if (OnChange)
            dispatch_event([&] { OnChange(this, node_of(cur)); });
    });
    QObject::connect(tree_, &QTreeWidget::itemClicked, this, [this] { fire(OnClick); });
    QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { fire(OnDblClick); });
    // The control's own popup menu, not the toolkit's.
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The position arrives relative to the viewport, while ContextPopup and GetNodeAt count
        // from the control's own corner.
        const QPoint p = tree_->viewport()->mapTo(this, at);
        ContextPopup(TPoint{p.x(), p.y()});
    });
}

TTreeView::~TTreeView()
{
    // The Qt tree is destroyed later, by QWidget, when nodes_ and the event members are already
    // gone. A signal sent at that point must not reach the handlers above.
    QObject::disconnect(tree_, nullptr, this, nullptr);
}

// Finds the node that stands for a Qt item by searching the list, so its cost grows with the size
// of the tree. Null or an unknown item gives null, which the callers pass on.
TTreeNode* TTreeView::node_of(QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    for (const auto& n : nodes_)
        if (n->item_ == item)
            return n.get();
    return nullptr;
}

// Pairs a Qt item with a new node. nodes_ owns the node through a pointer, so the address returned
// stays valid while other nodes are added, until this one is forgotten.
TTreeNode* TTreeView::make_node(QTreeWidgetItem* item, const QString& text, void* data)
{
    auto node = std::make_unique<TTreeNode>();
    node->tree_ = this;
    node->item_ = item;
    node->data_ = data;
    item->setText(0, text);
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

// Drops the nodes of an item and of everything below it. It reads the children from the item, so
// it must run while the item still exists.
void TTreeView::forget(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        forget(item->child(i));
    std::erase_if(nodes_, [item](const auto& n) { return n->item_ == item; });
}

TTreeNode* TTreeView::selected() const
{
    return node_of(tree_->currentItem());
}

void TTreeView::setSelected(TTreeNode* node)
{
    // Goes through Qt's current item, so a real change comes back as currentItemChanged and fires
    // OnChange.
    tree_->setCurrentItem(node ? node->item_ : nullptr);
}

TTreeNode* TTreeView::GetNodeAt(int x, int y) const
{
    return node_of(tree_->itemAt(tree_->viewport()->mapFrom(this, QPoint(x, y))));
}

void TTreeView::ContextPopup(TPoint at)
{
    // The node under the pointer is selected before the handler and the menu come up, so both work
    // on the node clicked. Greyed nodes and empty space leave the selection as it is.
    if (rightClickSelect_)
        if (TTreeNode* node = GetNodeAt(at.X, at.Y); node && node->enabled())
            setSelected(node);
    bool handled = false;
    if (OnContextPopup)
        dispatch_event([&] { OnContextPopup(this, at, handled); });
    // The handler can set handled to keep the standard menu from opening, for instance after
    // showing its own.
    if (!handled && popupMenu_) {
        const QPoint global = mapToGlobal(QPoint(at.X, at.Y));
        popupMenu_->Popup(global.x(), global.y());
    }
}

void TTreeView::setImages(TImageList* list)
{
    images_ = list;
    for (const auto& n : nodes_)
        refresh_icon(n.get());
}

void TTreeView::refresh_icon(TTreeNode* node)
{
    const QImage img = images_ ? images_->image(node->imageIndex()) : QImage();
    // No list, or an index outside it, removes a picture shown before.
    if (img.isNull()) {
        node->item_->setIcon(0, QIcon());
        return;
    }
    const QIcon icon(QPixmap::fromImage(img));
    // A greyed node shows its picture greyed in every state.
    node->item_->setIcon(0, node->enabled() ? icon : QIcon(icon.pixmap(img.size(), QIcon::Disabled)));
}

// ============================================================== page control

// The row of tabs across the top of a page control, painted into an image
// whose canvas owner drawing uses.
class TabRow : public QWidget {
public:
    explicit TabRow(TPageControl* pc)
        : QWidget(pc)
        , pc_(pc)
    {
        setMouseTracking(true);
    }
    // The page control's canvas holds the address of this member, so render may assign a new image
    // to it but the member must stay where it is.
    QImage image;
    // True while render_tabs runs. The canvas reports each change, and without this flag drawing
    // from a paint event would ask for the next paint without end.
    bool rendering = false;

    // Draws the tabs into the image, which is made anew only when the row has changed size. A row
    // without area is skipped, since an empty image cannot be painted on.
    void render()
    {
        if (width() <= 0 || height() <= 0)
            return;
        if (image.size() != size())
            image = QImage(size(), QImage::Format_RGB32);
        rendering = true;
        pc_->render_tabs(image);
        rendering = false;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        render();
        QPainter p(this);
        p.drawImage(0, 0, image);
    }
    // Switches the tab first and then passes the press on to the page control, in that control's
    // coordinates, so its own mouse handling sees clicks on the tabs with the new page already
    // active.
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint p = mapTo(pc_, e->position().toPoint());
        if (e->button() == Qt::LeftButton) {
            const int t = pc_->IndexOfTabAt(p.x(), p.y());
            if (t >= 0)
                pc_->SelectTabByUser(t);
        }
        QMouseEvent mapped(e->type(), QPointF(p), e->globalPosition(), e->button(), e->buttons(), e->modifiers());
        QCoreApplication::sendEvent(pc_, &mapped);
    }
    // Passes moves on as well; the row covers the top of the page control, which would otherwise
    // get none there.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint p = mapTo(pc_, e->position().toPoint());
        QMouseEvent mapped(e->type(), QPointF(p), e->globalPosition(), e->button(), e->buttons(), e->modifiers());
        QCoreApplication::sendEvent(pc_, &mapped);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPoint p = mapTo(pc_, e->position().toPoint());
        QMouseEvent mapped(e->type(), QPointF(p), e->globalPosition(), e->button(), e->buttons(), e->modifiers());
        QCoreApplication::sendEvent(pc_, &mapped);
    }

private:
    TPageControl* pc_;
};

TTabSheet::TTabSheet(TPageControl* pageControl)
    : TControl(pageControl)
{
    setPageControl(pageControl);
}

TTabSheet::~TTabSheet()
{
    if (pageControl_)
        pageControl_->remove_page(this);
}

// Takes the sheet out of its old control before it joins the new one, so it is never in two lists.
// Setting the same control again does nothing and keeps the sheet's place.
void TTabSheet::setPageControl(TPageControl* pc)
{
    if (pc == pageControl_)
        return;
    if (pageControl_)
        pageControl_->remove_page(this);
    pageControl_ = pc;
    if (pc) {
        // setParent hides a widget, so it has to come before add_page, whose layout shows the
        // sheet again if it is the active one.
        setParent(pc);
        pc->add_page(this);
    }
}

void TTabSheet::setCaption(const QString& text)
{
    TControl::setCaption(text);
    // Tabs without a fixed width follow their caption, and in multi-line mode that can change the
    // number of rows, so the pages are laid out again too.
    if (pageControl_)
        pageControl_->layout_pages();
}

void TTabSheet::setTabVisible(bool v)
{
    tabVisible_ = v;
    if (pageControl_)
        pageControl_->layout_pages();
}

void TTabSheet::setImageIndex(int i)
{
    imageIndex_ = i;
    if (pageControl_)
        pageControl_->layout_pages();
}

int TTabSheet::pageIndex() const
{
    if (!pageControl_)
        return -1;
    const auto& p = pageControl_->pages_;
    return int(std::find(p.begin(), p.end(), this) - p.begin());
}

void TTabSheet::setPageIndex(int index)
{
    if (pageControl_)
        pageControl_->move_page(this, index);
}

// Counts only pages whose tab is shown. Of three pages with the second tab hidden, the third has
// pageIndex 2 but tabIndex 1; a page with a hidden tab has -1.
int TTabSheet::tabIndex() const
{
    if (!pageControl_ || !tabVisible_)
        return -1;
    const auto shown = pageControl_->shown_pages();
    return int(std::find(shown.begin(), shown.end(), this) - shown.begin());
}

TPageControl::TPageControl(QWidget* parent)
    : TControl(parent)
    , row_(new TabRow(this))
    , canvas_(std::make_unique<TCanvas>())
{
    // Owner drawing through this canvas ends up in the row's image.
    canvas_->attach(&row_->image);
    // Drawing by the program between paints has to bring the row to the screen by itself.
    canvas_->OnChange = [this] {
        if (!row_->rendering)
            row_->update();
    };
    resize(289, 193);
    setMouseTracking(true);  // OnMouseMove also without a pressed button
}

TPageControl::~TPageControl()
{
    // The sheets are children and are deleted after this destructor; without this they would call
    // remove_page on a control that is gone.
    for (TTabSheet* p : pages_)
        p->pageControl_ = nullptr;
}

TCanvas* TPageControl::Canvas()
{
    return canvas_.get();
}

void TPageControl::add_page(TTabSheet* page)
{
    pages_.push_back(page);
    // The first page becomes active by itself, without an event.
    if (!active_)
        active_ = page;
    layout_pages();
}

void TPageControl::remove_page(TTabSheet* page)
{
    std::erase(pages_, page);
    // When the active page goes, the first one left takes over, also without OnChanging or
    // OnChange.
    if (active_ == page)
        active_ = pages_.empty() ? nullptr : pages_.front();
    layout_pages();
}

void TPageControl::move_page(TTabSheet* page, int index)
{
    std::erase(pages_, page);
    // Clamped after the page is out of the list, so index means its final place: moving A of A, B,
    // C to 1 gives B, A, C, and an index of 9 becomes 2, the end.
    index = std::clamp(index, 0, int(pages_.size()));
    pages_.insert(pages_.begin() + index, page);
    layout_pages();
}

TTabSheet* TPageControl::Pages(int index) const
{
    return index >= 0 && index < PageCount() ? pages_[size_t(index)] : nullptr;
}

std::vector<TTabSheet*> TPageControl::shown_pages() const
{
    std::vector<TTabSheet*> out;
    for (TTabSheet* p : pages_)
        if (p->tabVisible())
            out.push_back(p);
    return out;
}

int TPageControl::tabCount() const
{
    return int(shown_pages().size());
}

// The way for the program to switch pages: it asks nobody and fires nothing. A page of another
// control is ignored, and null leaves no page showing.
void TPageControl::setActivePage(TTabSheet* page)
{
    if (page && page->pageControl() != this)
        return;
    active_ = page;
    layout_pages();
}

int TPageControl::activePageIndex() const
{
    return active_ ? active_->pageIndex() : -1;
}

void TPageControl::setActivePageIndex(int index)
{
    // An index out of range becomes null and hides all pages, whereas setTabIndex ignores one.
    setActivePage(Pages(index));
}

int TPageControl::tabIndex() const
{
    return active_ ? active_->tabIndex() : -1;
}

void TPageControl::setTabIndex(int index)
{
    const auto shown = shown_pages();
    if (index >= 0 && index < int(shown.size()))
        setActivePage(shown[size_t(index)]);
}

// The way for a click to switch pages: OnChanging may refuse, and OnChange follows once the new
// page is showing. A click on the active tab fires nothing. The list is read before the handler
// runs, so the page clicked on stays the one chosen even if the handler hides or moves tabs.
void TPageControl::SelectTabByUser(int index)
{
    const auto shown = shown_pages();
    if (index < 0 || index >= int(shown.size()) || shown[size_t(index)] == active_)
        return;
    bool allow = true;
    if (OnChanging)
        dispatch_event([&] { OnChanging(this, allow); });
    if (!allow)
        return;
    setActivePage(shown[size_t(index)]);
    fire(OnChange);
}

void TPageControl::setOwnerDraw(bool v) { ownerDraw_ = v; layout_pages(); }
void TPageControl::setTabWidth(int w) { tabWidth_ = w; layout_pages(); }
void TPageControl::setTabHeight(int h) { tabHeight_ = h; layout_pages(); }
void TPageControl::setMultiLine(bool v) { multiLine_ = v; layout_pages(); }
void TPageControl::setImages(TImageList* list) { images_ = list; layout_pages(); }

// The lowest edge of the tabs plus 2: one row of 20 starting at 2 gives 24, two rows give 44.
// Without tabs it is 0, and layout_pages then hides the row.
int TPageControl::tab_row_height() const
{
    const auto rects = tab_rects(width());
    int h = 0;
    for (const TRect& r : rects)
        h = std::max(h, r.Bottom);
    return rects.empty() ? 0 : h + 2;
}

// Works out the tabs' places in the order of shown_pages, and painting, hit testing and TabRect
// all use it, so what is drawn and what is clicked agree. Width 200 with three tabs of 80 in
// multi-line mode: the first two span 2 to 82 and 82 to 162, and the third would reach 242, beyond
// 198, so it starts a new row.
std::vector<TRect> TPageControl::tab_rects(int width) const
{
    std::vector<TRect> out;
    const int h = tabHeight_ > 0 ? tabHeight_ : 20;
    const QFontMetrics fm(Font().qfont());
    int x = 2, y = 2;
    for (TTabSheet* p : shown_pages()) {
        int w = tabWidth_;
        if (w <= 0) {
            // The '&' marks a shortcut and takes no room on screen, so it is left out of the
            // measure. The 12 is for margins; render_tabs starts 6 pixels in.
            w = fm.horizontalAdvance(QString(p->caption()).remove(QLatin1Char('&'))) + 12;
            if (images_ && p->imageIndex() >= 0)
                w += images_->width() + 4;
        }
        // Only a tab that is not the first in its row wraps, so one wider than the control does
        // not leave an empty row above it.
        if (multiLine_ && x > 2 && x + w > width - 2) {
            x = 2;
            y += h;
        }
        out.push_back(Rect(x, y, x + w, y + h));
        x += w;
    }
    return out;
}

TRect TPageControl::TabRect(int index) const
{
    const auto rects = tab_rects(width());
    return index >= 0 && index < int(rects.size()) ? rects[size_t(index)] : TRect{};
}

int TPageControl::IndexOfTabAt(int x, int y) const
{
    const auto rects = tab_rects(width());
    // Right and bottom edges do not count as inside, so a point where two tabs meet belongs to one
    // of them.
    for (size_t i = 0; i < rects.size(); ++i)
        if (x >= rects[i].Left && x < rects[i].Right && y >= rects[i].Top && y < rects[i].Bottom)
            return int(i);
    return -1;
}

void TPageControl::render_tabs(QImage& image)
{
    {
        // This painter lives in a block of its own, because an image takes one painter at a time
        // and the canvas may draw on the same image next.
        QPainter p(&image);
        p.fillRect(image.rect(), to_qcolor(color()));
    }
    const auto shown = shown_pages();
    const auto rects = tab_rects(width());
    for (size_t i = 0; i < shown.size() && i < rects.size(); ++i) {
        const TRect& r = rects[i];
        const bool active = shown[i] == active_;
        if (ownerDraw_ && OnDrawTab) {
            // Font and brush are set afresh for each tab, so what a handler changes for one does
            // not carry over to the next.
            canvas_->Font().Assign(Font());
            canvas_->Brush().setColor(color());
            dispatch_event([&] { OnDrawTab(this, int(i), r, active); });
            continue;
        }
        QPainter p(&image);
        // The active tab starts 2 pixels higher, in the gap tab_rects leaves above the first row,
        // and so stands out from the others.
        const QRect qr(r.Left, r.Top - (active ? 2 : 0), r.Width(), r.Height() + (active ? 2 : 0));
        p.fillRect(qr, to_qcolor(active ? clWindow : clBtnFace));
        draw_bevel(p, qr, false);
        int tx = qr.left() + 6;
        if (images_ && shown[i]->imageIndex() >= 0) {
            p.drawImage(tx, qr.top() + (qr.height() - images_->height()) / 2, images_->image(shown[i]->imageIndex()));
            tx += images_->width() + 4;
        }
        draw_text(p, Font(), QRect(tx, qr.top(), qr.right() - tx, qr.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                  shown[i]->caption());
    }
}

// Brings the row of tabs, the pages' places and their visibility in line with the current state.
// The pages keep 4 pixels from each edge: in a control of 289 by 193 with a row of 24, a page
// starts at 4, 28 and measures 281 by 161.
void TPageControl::layout_pages()
{
    const int th = tab_row_height();
    row_->setGeometry(0, 0, width(), th);
    row_->setVisible(th > 0);
    row_->raise();
    for (TTabSheet* p : pages_) {
        p->setGeometry(4, th + 4, std::max(0, width() - 8), std::max(0, height() - th - 8));
        p->setVisible(p == active_);
    }
    row_->update();
    update();
}

void TPageControl::Repaint()
{
    layout_pages();
    // Draws the tabs into the image right away, owner drawing included, rather than at the next
    // paint event; the update below then brings the image to the screen.
    if (!isHidden())
        row_->render();
    row_->update();
}

void TPageControl::paintEvent(QPaintEvent*)
{
    // The frame round the pages, below the tabs.
    QPainter p(this);
    const int th = tab_row_height();
    draw_bevel(p, QRect(0, std::max(0, th - 1), width() - 1, height() - std::max(0, th - 1) - 1), false);
}

void TPageControl::resizeEvent(QResizeEvent* e)
{
    TControl::resizeEvent(e);
    layout_pages();
}

// ================================================================== tool bar

TToolButton::TToolButton(TToolBar* toolBar)
    : TControl(toolBar)
{
    if (toolBar)
        toolBar->add_button(this);
}

TToolButton::~TToolButton()
{
    if (auto* tb = toolBar())
        tb->remove_button(this);
}

// Gives null for a button without a bar, and also while a bar is being destroyed: when QWidget
// deletes the children, the parent is no longer a TToolBar and the cast fails, so the button's
// destructor leaves the bar's list alone.
TToolBar* TToolButton::toolBar() const
{
    return dynamic_cast<TToolBar*>(parentWidget());
}

void TToolButton::setStyle(TToolButtonStyle s)
{
    style_ = s;
    if (auto* tb = toolBar())
        tb->arrange();
    update();
}

void TToolButton::setDown(bool v)
{
    if (down_ == v)
        return;
    down_ = v;
    // Down in a group releases the others of the group (adjacent grouped check buttons).
    if (v && grouped_ && style_ == tbsCheck) {
        // Goes left and then right from this button until one that is not a grouped check button.
        // With A and B, a separator, then C, all three grouped, pressing B releases A but not C.
        if (auto* tb = toolBar()) {
            const auto& all = tb->buttons_;
            const auto me = std::find(all.begin(), all.end(), this);
            for (auto it = me; it != all.begin();) {
                --it;
                if (!(*it)->grouped_ || (*it)->style_ != tbsCheck)
                    break;
                (*it)->down_ = false;
                (*it)->update();
            }
            for (auto it = me + 1; it != all.end() && (*it)->grouped_ && (*it)->style_ == tbsCheck; ++it) {
                (*it)->down_ = false;
                (*it)->update();
            }
        }
    }
    update();
}

void TToolButton::setImageIndex(int i)
{
    imageIndex_ = i;
    update();
}

void TToolButton::setCaption(const QString& text)
{
    // The same text leaves the bar's layout as it is.
    if (text == caption())
        return;
    TControl::setCaption(text);
    if (auto* tb = toolBar())
        tb->arrange();
}

void TToolButton::setVisible(bool v)
{
    TControl::setVisible(v);
    // Hidden buttons take no room, so the others move up or make way.
    if (auto* tb = toolBar())
        tb->arrange();
}

void TToolButton::changeEvent(QEvent* e)
{
    TControl::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        update();
}

// A button tied to a menu item acts for that item and does not run its own click. Otherwise a
// check button changes its state first, so whatever TControl::Click runs already sees the new one.
// A grouped button that has to stay down still passes the click on.
void TToolButton::Click()
{
    if (!isEnabled() || style_ == tbsSeparator || style_ == tbsDivider)
        return;
    if (menuItem_) {
        // A button of a menu: opens the item's sub-menu below it, or chooses
        // the item when it has none.
        if (menuItem_->menu() && menuItem_->count() > 0)
            menuItem_->menu()->popup(mapToGlobal(QPoint(0, height())));
        else
            menuItem_->Click();
        return;
    }
    if (style_ == tbsCheck) {
        // A grouped button that is down stays down unless the group may be all up.
        if (!(down_ && grouped_ && !allowAllUp_))
            setDown(!down_);
    }
    TControl::Click();
}

void TToolButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (style_ == tbsSeparator || style_ == tbsDivider) {
        if (style_ == tbsDivider)
            draw_bevel(p, QRect(width() / 2 - 1, 2, 1, height() - 4), true);
        return;
    }
    if (down_) {
        p.fillRect(r, to_qcolor(RGB(0xDD, 0xE8, 0xF3)));
        draw_bevel(p, r, true);
    } else if (auto* tb = toolBar(); tb && !tb->flat()) {
        draw_bevel(p, r, false);
    }
    TToolBar* tb = toolBar();
    const TImageList* il = tb ? tb->images() : nullptr;
    const bool captions = tb && tb->showCaptions();
    // Where the caption's room begins: below the picture if there is one, so a picture of 16 at
    // the top offset of 3 puts it at 19. Without a picture the caption is centred in the whole
    // button.
    int textTop = 0;
    if (il && imageIndex_ >= 0 && imageIndex_ < il->Count()) {
        QImage img = il->image(imageIndex_);
        if (!isEnabled())
            img = img.convertToFormat(QImage::Format_Grayscale8);
        const int ix = (width() - il->width()) / 2;
        const int iy = captions ? 3 : (height() - il->height()) / 2;
        p.drawImage(ix, iy, img);
        textTop = iy + il->height();
    }
    if (captions || !il || imageIndex_ < 0) {
        // A copy, so that greying the text does not change the button's own font.
        TFont f;
        f.Assign(Font());
        if (!isEnabled())
            f.setColor(clGrayText);
        draw_text(p, f, QRect(0, textTop, width(), height() - textTop), Qt::AlignCenter | Qt::TextShowMnemonic,
                  caption());
    }
    if (style_ == tbsDropDown) {
        // The arrow lies in the 12 pixels arrange adds to a drop-down button, from 8 to 4 pixels
        // before the right edge.
        const int ax = width() - 8, ay = height() / 2;
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(ax, ay - 1), QPoint(ax + 4, ay - 1), QPoint(ax + 2, ay + 1)}));
    }
}

TToolBar::TToolBar(QWidget* parent)
    : TControl(parent)
{
    resize(150, 29);
    setMouseTracking(true);  // OnMouseMove also without a pressed button
    setAlign(alTop);
}

TToolBar::~TToolBar()
{
    buttons_.clear();
}

int TToolBar::ButtonCount() const { return int(buttons_.size()); }

TToolButton* TToolBar::Buttons(int index) const
{
    return index >= 0 && index < ButtonCount() ? buttons_[size_t(index)] : nullptr;
}

void TToolBar::add_button(TToolButton* b)
{
    buttons_.push_back(b);
    arrange();
}

void TToolBar::remove_button(TToolButton* b)
{
    std::erase(buttons_, b);
    arrange();
}

void TToolBar::setImages(TImageList* list) { images_ = list; arrange(); }
void TToolBar::setShowCaptions(bool v) { showCaptions_ = v; arrange(); }
void TToolBar::setButtonWidth(int w) { buttonWidth_ = w; arrange(); }
void TToolBar::setButtonHeight(int h) { buttonHeight_ = h; arrange(); }

void TToolBar::setMenu(TMainMenu* menu)
{
    // Each deleted button takes itself out of buttons_, which is a different list from the one
    // walked here, so the loop is not disturbed. The connections made for the old menu end with
    // their buttons.
    for (TToolButton* b : menuButtons_)
        delete b;
    menuButtons_.clear();
    menu_ = menu;
    if (!menu)
        return;
    TMenuItem* root = menu->Items();
    // One button for each top-level item; sub-menus open from TToolButton::Click.
    for (int i = 0; i < root->count(); ++i) {
        TMenuItem* item = root->items(i);
        auto* b = new TToolButton(this);
        b->setMenuItem(item);
        b->setCaption(item->caption());
        b->setHint(item->hint());
        b->setEnabled(item->enabled());
        b->setVisible(item->visible());
        // A menu renamed later (a change of language) renames its button:
        // the bar shows what the menu says.
        QObject::connect(item->action(), &QAction::changed, b, [this, b, item] {
            // QAction reports any change of its state, so the bar is laid out again only when the
            // texts really differ.
            if (b->caption() == item->caption() && b->hint() == item->hint())
                return;
            b->setCaption(item->caption());
            b->setHint(item->hint());
            arrange();
        });
        menuButtons_.push_back(b);
    }
    arrange();
}

// Places the visible buttons from left to right. A button with text is at least as wide as its
// caption plus 14: with buttonWidth_ 23, a caption of 40 gives 54, or 66 for a drop-down, while
// one showing only a picture keeps 23. Separators and dividers take 8.
void TToolBar::arrange()
{
    int x = 0;
    const QFont font = Font().qfont();
    // Caption widths are remembered per button, because measuring text is slow and arrange runs
    // after each small change. A new font makes them all invalid, which -1 marks.
    if (font != measuredFont_) {
        measuredFont_ = font;
        for (TToolButton* b : buttons_)
            b->measuredWidth_ = -1;
    }
    const QFontMetrics fm(font);
    for (TToolButton* b : buttons_) {
        if (b->isHidden())
            continue;
        int w = buttonWidth_;
        if (b->style() == tbsSeparator || b->style() == tbsDivider)
            w = 8;
        else if (showCaptions_ || !images_ || b->imageIndex() < 0) {
            if (b->measuredWidth_ < 0 || b->measuredCaption_ != b->caption()) {
                b->measuredCaption_ = b->caption();
                b->measuredWidth_ = fm.horizontalAdvance(QString(b->caption()).remove(QLatin1Char('&')));
            }
            w = std::max(buttonWidth_, b->measuredWidth_ + 14);
        }
        if (b->style() == tbsDropDown)
            w += 12;
        b->setGeometry(x, 2, w, buttonHeight_);
        x += w;
        b->update();
    }
}

// ================================================================ scroll box

int TControlScrollBar::position() const
{
    QScrollBar* sb = horizontal_ ? box_->area_->horizontalScrollBar() : box_->area_->verticalScrollBar();
    return sb->value();
}

void TControlScrollBar::setPosition(int v)
{
    // A QScrollBar cuts a value to its range, and that range follows the client's size, so the
    // client is fitted to its controls before the value is set.
    box_->Realign();
    QScrollBar* sb = horizontal_ ? box_->area_->horizontalScrollBar() : box_->area_->verticalScrollBar();
    sb->setValue(v);
}

void TControlScrollBar::setRange(int v)
{
    // A range above 0 fixes the size of the scrolled area in this direction; 0 or less lets
    // Realign measure the controls.
    range_ = v;
    box_->Realign();
}

void TControlScrollBar::setVisible(bool v)
{
    visible_ = v;
    // Visible means "shown when needed": a box whose content fits has no bar either way.
    const auto policy = v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (horizontal_)
        box_->area_->setHorizontalScrollBarPolicy(policy);
    else
        box_->area_->setVerticalScrollBarPolicy(policy);
}

TScrollBox::TScrollBox(QWidget* parent)
    : TControl(parent)
    , area_(new QScrollArea(this))
    , client_(new QWidget)
{
    horz_.box_ = this;
    horz_.horizontal_ = true;
    vert_.box_ = this;
    // The scroll area takes ownership of client_, which was made without a parent.
    area_->setWidget(client_);
    area_->setWidgetResizable(false);
    setInner(area_);
    resize(185, 41);
    Realign();
}

TScrollBox::~TScrollBox() = default;

// Sizes the client to the given range or, without one, to the furthest right and bottom edges of
// its controls, but never smaller than the view. Controls with isHidden set do not count, while
// those of a box not yet on the screen do.
void TScrollBox::Realign()
{
    int w = horz_.range_, h = vert_.range_;
    for (QObject* o : client_->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isHidden())
            continue;
        if (horz_.range_ <= 0)
            w = std::max(w, child->x() + child->width());
        if (vert_.range_ <= 0)
            h = std::max(h, child->y() + child->height());
    }
    // The size the view would have without any bars, so the result does not depend on whether they
    // show at the moment. With a view of 185 by 100, content of 100 by 300 and a bar of 15, the
    // client becomes 170 wide: it leaves room for the vertical bar, and no horizontal one is
    // needed.
    const QSize view = area_->maximumViewportSize();
    client_->resize(std::max(w, view.width() - (h > view.height() ? area_->verticalScrollBar()->sizeHint().width() : 0)),
                    std::max(h, view.height() - (w > view.width() ? area_->horizontalScrollBar()->sizeHint().height() : 0)));
}

void TScrollBox::ScrollInView(QWidget* child)
{
    // The child may have been added or moved since the last fit; the client has to reach it before
    // the area can scroll there.
    Realign();
    area_->ensureWidgetVisible(child, 0, 0);
}
