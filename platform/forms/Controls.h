#pragma once
// Base of every control: a QWidget with the old properties (Tag, Caption,
// Color, Hint, Align ...) and events held as std::function members, which
// a form binds to its handlers in its constructor.
//
// Event rule: setting a value from code fires the same events the old
// library fired, and only those (see each control's setter).
#include "Graphics.h"

#include <QCursor>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class TObject {
public:
    virtual ~TObject() = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TShiftState = int;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                      ssDouble = 64;

// Key codes are the old virtual-key numbers (VK_F1 = 112, VK_ESCAPE = 27 ...).
constexpr int VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32,
              VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46,
              VK_F1 = 112, VK_F2 = 113;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton, TShiftState, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Runs an event handler. An exception that leaves it is shown in the
// application's standard exception box and the program goes on; no
// exception ever crosses into Qt.
void dispatch_event(const std::function<void()>& handler);
// Set once by the application: shows an exception that left a handler
// (nullptr for one that is not a std::exception).
void set_exception_hook(std::function<void(const std::exception*)> hook);

class TControl : public QWidget, public TObject {
public:
    explicit TControl(QWidget* parent = nullptr);
    ~TControl() override;

    // Geometry in pixels relative to the parent's client area.
    int left() const { return x(); }
    int top() const { return y(); }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void setBounds(int l, int t, int w, int h);
    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }

    // The property "Visible": set on this control, whether or not its parent shows.
    bool visible() const { return !isHidden(); }
    bool enabled() const { return isEnabled(); }

    int tag() const { return tag_; }
    void setTag(int v) { tag_ = v; }
    QString name() const { return objectName(); }
    void setName(const QString& n) { setObjectName(n); }

    virtual QString caption() const { return caption_; }
    virtual void setCaption(const QString& text);
    QString hint() const { return toolTip(); }
    void setHint(const QString& text) { setToolTip(text); }
    bool showHint() const { return showHint_; }
    void setShowHint(bool v) { showHint_ = v; }

    TColor color() const { return color_; }
    virtual void setColor(TColor c);
    bool parentColor() const { return parentColor_; }
    void setParentColor(bool v) { parentColor_ = v; }

    // The property "Font" (named so beside QWidget::font()).
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

    // Cursor by the old numbers: 0 default, -1 none, -2 arrow, -3 cross,
    // -11 hourglass; positive numbers from the screen's cursor registry.
    int cursorId() const { return cursor_; }
    void setCursorId(int id);

    TAlign align() const { return align_; }
    void setAlign(TAlign a);

    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    // Virtual: a paint box or grid repaints through its own canvas.
    virtual void Invalidate() { update(); }
    virtual void Repaint() { repaint(); }
    virtual void Refresh() { Repaint(); }
    void BringToFront() { raise(); }
    void SendToBack() { lower(); }
    void SetFocus() { setFocus(); }
    bool Focused() const { return hasFocus(); }

    // Fires OnClick as a click by the user would.
    virtual void Click();

    // Said at the control, as a tip below it, whenever it refuses a
    // character the user typed or pasted (its key filter OnKeyPress, or a
    // digits-only rule or length limit of a field): a key is never dropped
    // unseen. Asked when it shows, so that it is in the language shown;
    // none by default.
    void setRefusedKeysHint(std::function<QString()> hint);
    bool hasRefusedKeysHint() const;
    // A hint for the keys the control's own OnKeyPress filter drops only,
    // where its length limit or digits-only rule says something else;
    // without it the hint above answers those too.
    void setKeyFilterHint(std::function<QString()> hint);
    // What a field without a hint of its own says when its digits-only rule
    // or length limit refuses a key: one answer for every such field, set
    // once when the program starts (the texts live above this layer), given
    // the rule that refused and the field's length limit. A key dropped by a
    // control's own OnKeyPress filter is not answered so: only the control
    // knows what its filter takes, and it says so with setRefusedKeysHint.
    enum class RefusedBy { DigitsOnly, Length };
    static void setStandardRefusedKeysHint(std::function<QString(RefusedBy, int maxLength)> hint);
    // The hint shows below the control and stays while the user goes on in
    // the window (a tip would vanish at the next key), until the control is
    // entered again or its window closes. The text shown, empty while none shows.
    QString shownRefusedKeysHint() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnResize;

protected:
    // A control built on a Qt widget keeps it as its one child, sized to fill it.
    void setInner(QWidget* inner);
    QWidget* inner() const { return inner_; }
    virtual void fontChanged();
    virtual void colorChanged();
    // A character the user typed that OnKeyPress swallowed: the control's
    // hint for its key filter is shown.
    virtual void keyRefused();
    // The control's digits-only rule or length limit refused what the user
    // typed or pasted: its own hint, else the standard one, is shown.
    void inputRuleRefused(RefusedBy by, int maxLength);
    void fire(const TNotifyEvent& e) { fire_notify(e, this); }
    static void fire_notify(const TNotifyEvent& e, TObject* sender);

    bool event(QEvent* e) override;
    // Forwards focus and key events of the inner widget to the control's
    // events; OnKeyPress may change the key or swallow it (Key = 0).
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    // Whether a press and release of the left button inside fires OnClick.
    bool clickOnMouseUp_ = true;

private:
    QWidget* inner_ = nullptr;
    TFont font_;
    QString caption_;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    bool showHint_ = false;
    int tag_ = 0;
    int cursor_ = 0;
    TAlign align_ = alNone;
    bool pressed_ = false;
    bool resending_ = false;
    struct RefusedKeysHints;
    std::unique_ptr<RefusedKeysHints> refusedKeys_;   // made when a hint is first set

    void resized_while_hidden();
    RefusedKeysHints& refused_keys();
    void showRefusedKeysHint(const QString& text);
};

// Lays out the aligned children of parent as the old library did: top,
// bottom, left, right, then client, each kind in the order of its position
// (Top for alTop ...), hidden ones skipped. Runs when an aligned child
// shows, hides, moves or resizes and when the parent resizes.
void realign_children(QWidget* parent);

// The cursor registered under an old cursor number (see TScreen::Cursors).
QCursor screen_cursor(int id);

// Helpers for the mouse and keyboard translation, shared by controls that
// receive Qt events on an inner widget.
TShiftState shift_state(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);
int virtual_key(int qtKey);  // Qt::Key_F1 -> 112 ...

// Creates a control with its designer name and bounds, as a form's
// constructor lays out its controls; the caption is set when given.
template <class T>
T* make_control(QWidget* parent, const char* name, int l, int t, int w, int h,
                const QString& caption = {})
{
    T* c = new T(parent);
    c->setObjectName(QLatin1String(name));
    c->setBounds(l, t, w, h);
    if (!caption.isEmpty())
        c->setCaption(caption);
    return c;
}
