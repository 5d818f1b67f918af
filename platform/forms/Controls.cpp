#include "Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <exception>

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
    default: return 0;
    }
}

TControl::TControl(QWidget* parent)
    : QWidget(parent)
{
    font_.OnChange = [this] { fontChanged(); };
    QWidget::setFont(font_.qfont());
}

void TControl::setLeft(int v) { move(v, y()); }
void TControl::setTop(int v) { move(x(), v); }
void TControl::setWidth(int v) { resize(qMax(0, v), height()); }
void TControl::setHeight(int v) { resize(width(), qMax(0, v)); }
void TControl::setBounds(int l, int t, int w, int h) { setGeometry(l, t, qMax(0, w), qMax(0, h)); }

void TControl::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

void TControl::setColor(TColor c)
{
    color_ = c;
    parentColor_ = false;
    colorChanged();
    update();
}

void TControl::setCursorId(int id)
{
    cursor_ = id;
    switch (id) {
    case -1: setCursor(Qt::BlankCursor); break;
    case -3: setCursor(Qt::CrossCursor); break;
    case -11: setCursor(Qt::WaitCursor); break;
    case -21: setCursor(Qt::PointingHandCursor); break;
    default: unsetCursor(); break;
    }
}

void TControl::setAlign(TAlign a)
{
    align_ = a;
    if (!parentWidget() || a == alNone)
        return;
    const QRect r = parentWidget()->rect();
    switch (a) {
    case alTop: setGeometry(0, 0, r.width(), height()); break;
    case alBottom: setGeometry(0, r.height() - height(), r.width(), height()); break;
    case alLeft: setGeometry(0, 0, width(), r.height()); break;
    case alRight: setGeometry(r.width() - width(), 0, width(), r.height()); break;
    case alClient: setGeometry(r); break;
    default: break;
    }
}

void TControl::Click()
{
    fire(OnClick);
}

void TControl::setInner(QWidget* inner)
{
    inner_ = inner;
    inner_->setParent(this);
    inner_->setGeometry(rect());
    inner_->setFont(font_.qfont());
    inner_->show();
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
    mousePressEvent(e);
    if (OnDblClick)
        fire(OnDblClick);
}

void TControl::keyPressEvent(QKeyEvent* e)
{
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
    int key = virtual_key(e->key());
    if (OnKeyUp && key)
        dispatch_event([&] { OnKeyUp(this, key, shift_state(e->modifiers(), {})); });
    QWidget::keyReleaseEvent(e);
}

void TControl::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    fire(OnEnter);
}

void TControl::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    fire(OnExit);
}
