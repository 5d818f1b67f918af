/*
 * Turns Qt's events into the controls' handlers and keeps aligned children laid out. Events come
 * in at the control itself or, once setInner has been called, through eventFilter on the inner
 * widget; either way the handlers run inside dispatch_event, which stops their exceptions before
 * Qt. Changes of size, place or visibility lead to realign_children, where g_aligning stops a
 * layout from restarting itself. A refused key ends in showRefusedKeysHint, which puts a label on
 * the control's form.
 */
#include "Controls.h"

#include "Forms.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <vector>

namespace {
std::function<void(const std::exception*)>& exception_hook()
{
    static std::function<void(const std::exception*)> hook;
    return hook;
}
}

void set_exception_hook(std::function<void(const std::exception*)> hook)
{
    exception_hook() = std::move(hook);
}

// An empty handler does nothing. With no hook set, an exception is still caught here and simply
// dropped.
void dispatch_event(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& e) {
        if (exception_hook())
            exception_hook()(&e);
    } catch (...) {
        if (exception_hook())
            exception_hook()(nullptr);
    }
}

// Builds a bit set: Shift held with the left button gives 1 + 8 = 9. Key handlers pass no buttons,
// so they see modifiers only.
TShiftState shift_state(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::AltModifier) s |= ssAlt;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

int virtual_key(int qtKey)
{
    // Qt numbers its function keys in sequence, so the offset carries over: F5 gives 112 + 4 =
    // 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;  // same codes as the old virtual keys
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    // 0 means the key has no old code; callers then skip OnKeyDown and OnKeyUp.
    default: return 0;
    }
}

struct TControl::RefusedKeysHints {
    std::function<QString()> hint;        // any refused key
    std::function<QString()> keyFilter;   // keys the OnKeyPress filter drops
    // The form owns the label as a Qt child and may delete it first; the QPointer then reads null
    // instead of dangling.
    QPointer<QLabel> label;               // on the control's form, while made
};

namespace {
std::function<QString(TControl::RefusedBy, int)>& standard_refused_keys_hint()
{
    static std::function<QString(TControl::RefusedBy, int)> hint;
    return hint;
}
}

TControl::TControl(QWidget* parent)
    : QWidget(parent)
{
    font_.OnChange = [this] { fontChanged(); };
    QWidget::setFont(font_.qfont());
    // The old controls reported every pointer move, not only drags.
    setMouseTracking(true);
}

TControl::~TControl()
{
    // The label is a child of the form, not of this control, so it would otherwise outlive the
    // control.
    if (refusedKeys_ && refusedKeys_->label)
        delete refusedKeys_->label.data();
}

TControl::RefusedKeysHints& TControl::refused_keys()
{
    if (!refusedKeys_)
        refusedKeys_ = std::make_unique<RefusedKeysHints>();
    return *refusedKeys_;
}

void TControl::setRefusedKeysHint(std::function<QString()> hint)
{
    refused_keys().hint = std::move(hint);
}

bool TControl::hasRefusedKeysHint() const
{
    return refusedKeys_ && refusedKeys_->hint;
}

void TControl::setKeyFilterHint(std::function<QString()> hint)
{
    refused_keys().keyFilter = std::move(hint);
}

void TControl::setStandardRefusedKeysHint(std::function<QString(RefusedBy, int)> hint)
{
    standard_refused_keys_hint() = std::move(hint);
}

void TControl::keyRefused()
{
    if (!refusedKeys_)
        return;
    // The key filter's own hint wins over the general one. The standard hint is not asked here,
    // since it knows only the digits-only and length rules.
    if (refusedKeys_->keyFilter)
        showRefusedKeysHint(refusedKeys_->keyFilter());
    else if (refusedKeys_->hint)
        showRefusedKeysHint(refusedKeys_->hint());
}

void TControl::inputRuleRefused(RefusedBy by, int maxLength)
{
    if (refusedKeys_ && refusedKeys_->hint)
        showRefusedKeysHint(refusedKeys_->hint());
    else if (standard_refused_keys_hint())
        showRefusedKeysHint(standard_refused_keys_hint()(by, maxLength));
}

void TControl::showRefusedKeysHint(const QString& text)
{
    if (text.isEmpty())
        return;
    // On the control's own form (a module window is a child of the main window).
    QWidget* top = window();
    // Stops at the nearest TForm among the parents; the top-level window serves when there is
    // none.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (dynamic_cast<TForm*>(w)) {
            top = w;
            break;
        }
    RefusedKeysHints& h = refused_keys();
    // A control moved to another form needs a new label there, as the old one is still a child of
    // the former form.
    if (!h.label || h.label->parentWidget() != top) {
        delete h.label.data();
        h.label = new QLabel(top);
        h.label->setObjectName(objectName() + QStringLiteral("_refusedKeysHint"));
        h.label->setForegroundRole(QPalette::ToolTipText);
        h.label->setBackgroundRole(QPalette::ToolTipBase);
        h.label->setAutoFillBackground(true);
        h.label->setFrameShape(QFrame::Box);
        h.label->setMargin(2);
        // Clicks pass through to whatever control the label covers.
        h.label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Lets eventFilter see the form hide, and hide the label with it.
        top->installEventFilter(this);
    }
    h.label->setText(text);
    h.label->adjustSize();
    QPoint at = mapTo(top, QPoint(0, height()));
    // Keeps the label inside the form's width: at x 250 in a form 300 wide, a label 120 wide moves
    // to 180. One wider than the form starts at 0.
    at.setX(qBound(0, at.x(), qMax(0, top->width() - h.label->width())));
    // With no room below, the label goes above the control. In a form 200 high, a control at y 170
    // and 24 high puts a label of 20 at 194, which would end at 214, so it moves to 150.
    if (at.y() + h.label->height() > top->height())
        at.setY(qMax(0, mapTo(top, QPoint(0, 0)).y() - h.label->height()));
    h.label->move(at);
    h.label->raise();
    h.label->show();
}

QString TControl::shownRefusedKeysHint() const
{
    return refusedKeys_ && refusedKeys_->label && refusedKeys_->label->isVisible() ? refusedKeys_->label->text() : QString();
}

// Moving an aligned control changes its place in the stack of its kind.
void TControl::setLeft(int v)
{
    move(v, y());
    if (align_ != alNone) realign_children(parentWidget());
}

void TControl::setTop(int v)
{
    // The move comes first because the layout sorts by the current position, then sets the final
    // one. With two alTop controls 30 high at 0 and 30, setTop(40) on the first makes it second,
    // and it ends at 30.
    move(x(), v);
    if (align_ != alNone) realign_children(parentWidget());
}

// A hidden widget gets its resize event only when it shows; the aligned
// children must follow at once, as code reads their geometry before that.
void TControl::resized_while_hidden()
{
    // A visible control has had its resize event, and resizeEvent does this same work.
    if (isVisible())
        return;
    if (inner_)
        inner_->setGeometry(rect());
    realign_children(this);
    if (align_ != alNone)
        realign_children(parentWidget());
}

void TControl::setWidth(int v)
{
    resize(qMax(0, v), height());
    resized_while_hidden();
}

void TControl::setHeight(int v)
{
    resize(width(), qMax(0, v));
    resized_while_hidden();
}

void TControl::setBounds(int l, int t, int w, int h)
{
    setGeometry(l, t, qMax(0, w), qMax(0, h));
    resized_while_hidden();
    // A move without a change of size brings no resize event, so the siblings must be laid out
    // from here.
    if (align_ != alNone) realign_children(parentWidget());
}

void TControl::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

void TControl::setColor(TColor c)
{
    color_ = c;
    // A colour set from code ends the use of the parent's colour. colorChanged runs before the
    // repaint is asked for, so an override can pass the colour on first.
    parentColor_ = false;
    colorChanged();
    update();
}

void TControl::setCursorId(int id)
{
    cursor_ = id;
    if (id == 0)
        unsetCursor();
    else
        setCursor(screen_cursor(id));
}

void TControl::setAlign(TAlign a)
{
    // With alNone the control keeps its present bounds, while the siblings still aligned close up
    // over its place.
    align_ = a;
    realign_children(parentWidget());
}

namespace {

// The parent being laid out now. Placing a child fires its resizeEvent, which asks for the same
// parent's layout again; that nested call is turned away by this.
QWidget* g_aligning = nullptr;

// Position that orders controls of one align kind: the first placed comes first.
int stack_key(const TControl* c)
{
    // Bottom and right use the negated far edge, so the control nearest that edge sorts first: far
    // edges at 100 and 80 give -100 and -80, and the one at 100 takes the outermost strip.
    switch (c->align()) {
    case alTop: return c->y();
    case alBottom: return -(c->y() + c->height());
    case alLeft: return c->x();
    case alRight: return -(c->x() + c->width());
    default: return 0;
    }
}

// Gives the control a strip of the free rectangle and cuts that strip off for the next one.
// QRect's bottom and right are inclusive, hence the + 1: with rest from 0 to 99 and a height of
// 20, an alBottom control lands at y 80 and rest ends at 79. alClient cuts nothing off, so several
// client controls share the same area.
void place_aligned(TControl* c, QRect& rest)
{
    switch (c->align()) {
    case alTop:
        c->setGeometry(rest.x(), rest.y(), rest.width(), c->height());
        rest.setTop(rest.top() + c->height());
        break;
    case alBottom:
        c->setGeometry(rest.x(), rest.bottom() + 1 - c->height(), rest.width(), c->height());
        rest.setBottom(rest.bottom() - c->height());
        break;
    case alLeft:
        c->setGeometry(rest.x(), rest.y(), c->width(), rest.height());
        rest.setLeft(rest.left() + c->width());
        break;
    case alRight:
        c->setGeometry(rest.right() + 1 - c->width(), rest.y(), c->width(), rest.height());
        rest.setRight(rest.right() - c->width());
        break;
    case alClient:
        c->setGeometry(rest);
        break;
    default:
        break;
    }
}

}  // namespace

void realign_children(QWidget* parent)
{
    if (!parent || g_aligning == parent)
        return;
    // Resizing a child lays out the child's own children, a nested call for another parent; the
    // outer value is put back at the end so the guard holds again for the rest of this pass.
    QWidget* outer = g_aligning;
    g_aligning = parent;
    QRect rest = parent->rect();
    // The order decides who gets the corners: top and bottom take the full width, left and right
    // only the height left between them.
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> group;
        for (QObject* o : parent->children()) {
            auto* c = dynamic_cast<TControl*>(o);
            // isHidden asks for the control's own state, so a layout also works while the parent
            // is not yet on screen.
            if (c && c->align() == kind && !c->isHidden() && !c->isWindow())
                group.push_back(c);
        }
        // Sorted before any control is placed, since placing changes the keys. Equal keys keep the
        // order of the parent's child list.
        std::stable_sort(group.begin(), group.end(),
                         [](const TControl* a, const TControl* b) { return stack_key(a) < stack_key(b); });
        for (TControl* c : group)
            place_aligned(c, rest);
    }
    g_aligning = outer;
}

bool TControl::event(QEvent* e)
{
    // These two events follow the control's own visibility even while its parent is hidden, when
    // no plain Show or Hide event would come.
    if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) && align_ != alNone)
        realign_children(parentWidget());
    return QWidget::event(e);
}

void TControl::Click()
{
    fire(OnClick);
}

void TControl::setInner(QWidget* inner)
{
    // The inner widget must not be null, as it is used at once.
    inner_ = inner;
    // Made with this control as parent, the inner widget is not moved here
    // from being a window of its own, which costs more than making it.
    if (inner_->parentWidget() != this)
        inner_->setParent(this);
    inner_->setGeometry(rect());
    // A child takes this control's font by itself; set on the inner widget
    // only where it would not (a font its kind has of its own), since
    // setting a font passes it through the inner widget's own children.
    const QFont font = font_.qfont();
    if (inner_->font() != font)
        inner_->setFont(font);
    inner_->show();
    // From here on the inner widget's keys and focus reach the handlers through eventFilter, and
    // the proxy passes focus given to this control on to the inner widget.
    inner_->installEventFilter(this);
    setFocusProxy(inner_);
}

bool TControl::eventFilter(QObject* watched, QEvent* e)
{
    // The hint on a refused key goes when the control is entered again or
    // its form hides.
    if (refusedKeys_ && refusedKeys_->label) {
        if ((watched == inner_ && e->type() == QEvent::FocusIn)
            || (watched == refusedKeys_->label->parentWidget() && e->type() == QEvent::Hide))
            refusedKeys_->label->hide();
    }
    // A character being resent has already been through OnKeyPress; without this check it would be
    // offered to the handlers a second time.
    if (watched != inner_ || resending_)
        return QWidget::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::FocusIn: fire(OnEnter); break;
    case QEvent::FocusOut: fire(OnExit); break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        int key = virtual_key(k->key());
        if (OnKeyDown && key) {
            dispatch_event([&] { OnKeyDown(this, key, shift_state(k->modifiers(), {})); });
            // The handler gets the key by reference. Setting it to 0 ends the event here, so
            // neither OnKeyPress nor the inner widget sees it.
            if (key == 0)
                return true;
        }
        if (OnKeyPress && !k->text().isEmpty()) {
            const QChar typed = k->text().at(0);
            QChar c = typed;
            dispatch_event([&] { OnKeyPress(this, c); });
            if (c.isNull()) {
                // Control characters such as Backspace (8) are swallowed without a hint; only
                // codes from 32 up count as a refused character.
                if (typed.unicode() >= 32)
                    keyRefused();
                return true;
            }
            if (c != typed) {
                // The handler replaced the character: the widget gets the new one.
                QKeyEvent other(QEvent::KeyPress, Qt::Key_unknown, k->modifiers(), QString(c));
                // sendEvent returns only after delivery, so the flag covers just this event.
                // Returning true then keeps the original character from arriving as well.
                resending_ = true;
                QCoreApplication::sendEvent(inner_, &other);
                resending_ = false;
                return true;
            }
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        int key = virtual_key(k->key());
        if (OnKeyUp && key) {
            dispatch_event([&] { OnKeyUp(this, key, shift_state(k->modifiers(), {})); });
            if (key == 0)
                return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

void TControl::fontChanged()
{
    QWidget::setFont(font_.qfont());
    if (inner_)
        inner_->setFont(font_.qfont());
}

void TControl::colorChanged() {}

void TControl::fire_notify(const TNotifyEvent& e, TObject* sender)
{
    if (e)
        dispatch_event([&] { e(sender); });
}

void TControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (inner_)
        inner_->setGeometry(rect());
    // The inner widget and the control's own children are placed before OnResize fires, so its
    // handler reads their new geometry.
    realign_children(this);
    // During the parent's own layout this call returns at once, because g_aligning already names
    // that parent.
    if (align_ != alNone && e->oldSize() != e->size())
        realign_children(parentWidget());
    if (OnResize)
        fire(OnResize);
}

static TMouseButton mouse_button(Qt::MouseButton b)
{
    if (b == Qt::RightButton) return mbRight;
    if (b == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

void TControl::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
    // On a press, buttons() includes the button just pressed; on a release it no longer does, so
    // OnMouseUp for the left button comes without ssLeft.
    if (OnMouseDown)
        dispatch_event([&] { OnMouseDown(this, mouse_button(e->button()),
                                         shift_state(e->modifiers(), e->buttons()), p.x(), p.y()); });
}

void TControl::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (OnMouseUp)
        dispatch_event([&] { OnMouseUp(this, mouse_button(e->button()),
                                       shift_state(e->modifiers(), e->buttons()), p.x(), p.y()); });
    if (e->button() == Qt::LeftButton && pressed_) {
        // Cleared before Click, whose handler may let further mouse events in. A release outside
        // the control clears it too but does not click.
        pressed_ = false;
        if (clickOnMouseUp_ && rect().contains(p))
            Click();
    }
}

void TControl::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (OnMouseMove)
        dispatch_event([&] { OnMouseMove(this, shift_state(e->modifiers(), e->buttons()), p.x(), p.y()); });
}

void TControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends a double click in place of the second press. Treating it as a press too fires
    // OnMouseDown and sets pressed_, so the second release clicks again.
    mousePressEvent(e);
    if (OnDblClick)
        fire(OnDblClick);
}

void TControl::keyPressEvent(QKeyEvent* e)
{
    if (inner_) {
        // Already handled on the inner widget; keys do not travel to the parent.
        e->accept();
        return;
    }
    int key = virtual_key(e->key());
    if (OnKeyDown && key)
        dispatch_event([&] { OnKeyDown(this, key, shift_state(e->modifiers(), {})); });
    if (OnKeyPress && !e->text().isEmpty()) {
        QChar c = e->text().at(0);
        dispatch_event([&] { OnKeyPress(this, c); });
    }
    QWidget::keyPressEvent(e);
}

void TControl::keyReleaseEvent(QKeyEvent* e)
{
    // A key release the inner widget ignores travels up to here; eventFilter has already fired
    // OnKeyUp for it, so it is accepted without firing twice.
    if (inner_) {
        e->accept();
        return;
    }
    int key = virtual_key(e->key());
    if (OnKeyUp && key)
        dispatch_event([&] { OnKeyUp(this, key, shift_state(e->modifiers(), {})); });
    QWidget::keyReleaseEvent(e);
}

void TControl::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Reached by controls that take focus themselves; with an inner widget, eventFilter fires
    // OnEnter and OnExit instead.
    fire(OnEnter);
}

void TControl::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    fire(OnExit);
}
