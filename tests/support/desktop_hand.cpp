#include "desktop_hand.h"

#include "desktop_answers.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#ifdef PONTIX_TEST_XTEST
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>
#endif

namespace pontix_test {

namespace {

QString& fault()
{
    static QString f;
    return f;
}

// How long the program may take to receive what the hand did: far beyond
// what a busy desktop needs, so that only input that never comes fails.
constexpr int kArrivalDeadlineMs = 60000;

}

QString hand_fault() { return fault(); }

#ifdef PONTIX_TEST_XTEST

namespace {

// XInput 2 event types (the toolkit takes the pointer through XInput 2).
constexpr uint16_t kXiKeyPress = 2;
constexpr uint16_t kXiKeyRelease = 3;
constexpr uint16_t kXiButtonPress = 4;
constexpr uint16_t kXiButtonRelease = 5;

// The head of an XInput 2 device event as the server sends it (the
// protocol's layout; xcb puts the full sequence number behind `child`).
struct XiDeviceEvent {
    uint8_t response_type;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t event_type;
    uint16_t deviceid;
    uint32_t time;
    uint32_t detail;
    uint32_t root;
    uint32_t event;
    uint32_t child;
    uint32_t full_sequence;
    int32_t root_x;  // 16.16 fixed point
    int32_t root_y;
};

// What reached this program through its connection: each press and
// release with its key or button and, for buttons, the place on the
// screen, whichever of its windows it went to and whether or not a modal
// window keeps the toolkit from handing it on. An action waits for its own
// last release (matched by button and place, or by key), so that a late
// event of an earlier action is never taken for it.
class Arrivals : public QAbstractNativeEventFilter {
public:
    struct Seen {
        quint64 serial;
        bool key;
        bool press;
        uint32_t detail;
        QPoint at;
    };
    explicit Arrivals(xcb_connection_t* c)
    {
        static const char name[] = "XInputExtension";
        xcb_query_extension_reply_t* reply =
            xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr);
        xinput_ = reply && reply->present ? reply->major_opcode : 0;
        free(reply);
        QAbstractEventDispatcher::instance(qApp->thread())->installNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = e->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE || kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            auto* b = reinterpret_cast<xcb_button_press_event_t*>(e);
            note(kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE, kind == XCB_BUTTON_PRESS || kind == XCB_KEY_PRESS,
                 b->detail, QPoint(b->root_x, b->root_y));
        } else if (kind == XCB_GE_GENERIC && xinput_) {
            auto* g = reinterpret_cast<XiDeviceEvent*>(e);
            if (g->extension == xinput_ && g->event_type >= kXiKeyPress && g->event_type <= kXiButtonRelease)
                note(g->event_type <= kXiKeyRelease, g->event_type == kXiKeyPress || g->event_type == kXiButtonPress,
                     g->detail, QPoint(g->root_x >> 16, g->root_y >> 16));
        }
        return false;
    }
    quint64 mark() const { return serial_; }
    // Whether such an event came after `mark`; `at` null for any place.
    bool seen_since(quint64 mark, bool key, bool press, uint32_t detail, QPoint at = {}) const
    {
        for (const Seen& s : seen_)
            if (s.serial > mark && s.key == key && s.press == press && s.detail == detail && (at.isNull() || s.at == at))
                return true;
        return false;
    }

private:
    void note(bool key, bool press, uint32_t detail, QPoint at)
    {
        if (!qEnvironmentVariableIsEmpty("PONTIX_HAND_TRACE"))
            qWarning("hand trace: came in %s %s %u at %d,%d", key ? "key" : "button", press ? "press" : "release", detail,
                     at.x(), at.y());
        seen_.push_back({++serial_, key, press, detail, at});
        if (seen_.size() > 512)
            seen_.erase(seen_.begin(), seen_.begin() + 256);
    }
    uint8_t xinput_ = 0;
    quint64 serial_ = 0;
    std::vector<Seen> seen_;
};

// With PONTIX_HAND_TRACE set, every action of the hand and every mouse
// and key event the toolkit hands to a control is printed, to see where a
// click went.
struct Trace : QObject {
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
            if (o->isWidgetType() && (e->type() != QEvent::WindowActivate || static_cast<QWidget*>(o)->isWindow()))
                qWarning("hand trace: %s to %s (%s)", e->type() == QEvent::MouseButtonPress ? "press"
                                                      : e->type() == QEvent::MouseButtonRelease ? "release"
                                                      : e->type() == QEvent::KeyPress ? "key"
                                                      : e->type() == QEvent::FocusIn ? "focus in" : "activate",
                         qPrintable(o->objectName()), o->metaObject()->className());
            break;
        case QEvent::KeyPress:
            if (o->isWidgetType())
                qWarning("hand trace: key %x \"%s\" to %s (%s)", static_cast<QKeyEvent*>(e)->key(),
                         qPrintable(static_cast<QKeyEvent*>(e)->text()), qPrintable(o->objectName()), o->metaObject()->className());
            break;
        default:
            break;
        }
        return false;
    }
};

struct Hand {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_key_symbols_t* symbols = nullptr;
    Arrivals* arrivals = nullptr;
    // The last press, to keep a next click apart from a double click.
    QElapsedTimer lastPress;
    QPoint lastPlace;
    Qt::MouseButton lastButton = Qt::NoButton;
};

Hand* hand()
{
    static Hand* h = []() -> Hand* {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return nullptr;
        xcb_test_get_version_reply_t* v =
            xcb_test_get_version_reply(c, xcb_test_get_version(c, 2, 2), nullptr);
        const bool xtest = v != nullptr;
        free(v);
        if (!xtest)
            return nullptr;
        auto* made = new Hand;
        made->c = c;
        made->root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        made->symbols = xcb_key_symbols_alloc(c);
        made->arrivals = new Arrivals(c);
        if (!qEnvironmentVariableIsEmpty("PONTIX_HAND_TRACE"))
            qApp->installEventFilter(new Trace);
        return made;
    }();
    return h;
}

bool unavailable()
{
    fault() = QStringLiteral("the desktop takes no input from a hand (no X server with XTest)");
    return false;
}

uint8_t button_number(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return 3;
    case Qt::MiddleButton: return 2;
    default: return 1;
    }
}

void send(Hand* h, uint8_t type, uint8_t detail, QPoint at = {})
{
    xcb_test_fake_input(h->c, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? h->root : XCB_NONE,
                        int16_t(at.x()), int16_t(at.y()), 0);
}

// The key that gives a key symbol, and whether Shift must be held for it;
// key code 0 when the keyboard has none.
std::pair<xcb_keycode_t, bool> key_for(Hand* h, xcb_keysym_t sym)
{
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(h->symbols, sym);
    std::pair<xcb_keycode_t, bool> found{0, false};
    for (xcb_keycode_t* k = codes; k && *k != XCB_NO_SYMBOL; ++k) {
        if (xcb_key_symbols_get_keysym(h->symbols, *k, 0) == sym) {
            found = {*k, false};
            break;
        }
        if (!found.first && xcb_key_symbols_get_keysym(h->symbols, *k, 1) == sym)
            found = {*k, true};
    }
    free(codes);
    return found;
}

xcb_keysym_t symbol_of_key(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backtab: return 0xfe20;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Shift: return 0xffe1;
    case Qt::Key_Control: return 0xffe3;
    case Qt::Key_Alt: return 0xffe9;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return xcb_keysym_t(0xffbe + (key - Qt::Key_F1));
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return xcb_keysym_t('a' + (key - Qt::Key_A));
    if (key > 0x20 && key < 0x7f)
        return xcb_keysym_t(key);
    return 0;
}

xcb_keysym_t symbol_of_char(QChar ch)
{
    if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
        return 0xff0d;
    if (ch == QLatin1Char('\t'))
        return 0xff09;
    const char16_t u = ch.unicode();
    if ((u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff))
        return u;
    return 0x01000000 + u;
}

// The modifier keys to hold, each as its key code.
std::vector<xcb_keycode_t> modifier_keys(Hand* h, Qt::KeyboardModifiers m)
{
    std::vector<xcb_keycode_t> keys;
    if (m & Qt::ShiftModifier)
        keys.push_back(key_for(h, 0xffe1).first);
    if (m & Qt::ControlModifier)
        keys.push_back(key_for(h, 0xffe3).first);
    if (m & Qt::AltModifier)
        keys.push_back(key_for(h, 0xffe9).first);
    return keys;
}

// Waits until `came` holds (the action's last event arrived), handling the
// program's events meanwhile, then takes in what the desktop answers.
bool arrived(const std::function<bool()>& came, const QString& what)
{
    if (!QTest::qWaitFor(came, kArrivalDeadlineMs)) {
        fault() = QStringLiteral("%1 did not reach the program within %2 s").arg(what).arg(kArrivalDeadlineMs / 1000);
        return false;
    }
    take_desktop_answers();
    return true;
}

// Presses a key with modifiers held and waits for the last release.
bool press_key_code(Hand* h, xcb_keycode_t code, const std::vector<xcb_keycode_t>& held, const QString& what)
{
    const quint64 mark = h->arrivals->mark();
    for (xcb_keycode_t k : held)
        send(h, XCB_KEY_PRESS, k);
    send(h, XCB_KEY_PRESS, code);
    send(h, XCB_KEY_RELEASE, code);
    for (auto k = held.rbegin(); k != held.rend(); ++k)
        send(h, XCB_KEY_RELEASE, *k);
    xcb_flush(h->c);
    const xcb_keycode_t last = held.empty() ? code : held.front();
    return arrived([h, mark, last] { return h->arrivals->seen_since(mark, true, false, last); }, what);
}

}

bool hand_move(QPoint global)
{
    Hand* h = hand();
    if (!h)
        return unavailable();
    send(h, XCB_MOTION_NOTIFY, 0, global);
    xcb_flush(h->c);
    // A move is delivered as the server takes it: the round trip brings it in.
    take_desktop_answers();
    return true;
}

bool hand_button(Qt::MouseButton button, bool press)
{
    Hand* h = hand();
    if (!h)
        return unavailable();
    const quint64 mark = h->arrivals->mark();
    const uint8_t b = button_number(button);
    send(h, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, b);
    xcb_flush(h->c);
    return arrived([h, mark, b, press] { return h->arrivals->seen_since(mark, false, press, b); },
                   press ? QStringLiteral("the button's press") : QStringLiteral("the button's release"));
}

bool hand_click(QPoint global, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Hand* h = hand();
    if (!h)
        return unavailable();
    // A user's next click on the same place after a pause is a click of its
    // own; sent at once, the toolkit would take the two for a double click.
    if (h->lastPress.isValid() && h->lastButton == button
        && (global - h->lastPlace).manhattanLength() <= 2 * QGuiApplication::styleHints()->mouseDoubleClickDistance()) {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
        if (h->lastPress.elapsed() < interval)
            (void)QTest::qWaitFor([&] { return h->lastPress.elapsed() >= interval; }, interval + 1000);
    }
    // The hand moves and presses in one go: the press may come in with the
    // move, before the program has painted what the move showed.
    send(h, XCB_MOTION_NOTIFY, 0, global);
    const std::vector<xcb_keycode_t> held = modifier_keys(h, modifiers);
    const quint64 mark = h->arrivals->mark();
    const uint8_t b = button_number(button);
    for (xcb_keycode_t k : held)
        send(h, XCB_KEY_PRESS, k);
    send(h, XCB_BUTTON_PRESS, b);
    send(h, XCB_BUTTON_RELEASE, b);
    for (auto k = held.rbegin(); k != held.rend(); ++k)
        send(h, XCB_KEY_RELEASE, *k);
    xcb_flush(h->c);
    h->lastPress.start();
    h->lastPlace = global;
    h->lastButton = button;
    if (!qEnvironmentVariableIsEmpty("PONTIX_HAND_TRACE"))
        qWarning("hand trace: click at %d,%d", global.x(), global.y());
    const xcb_keycode_t lastKey = held.empty() ? 0 : held.front();
    return arrived([h, mark, b, global, lastKey] {
        return h->arrivals->seen_since(mark, false, false, b, global)
               && (!lastKey || h->arrivals->seen_since(mark, true, false, lastKey));
    }, QStringLiteral("the click at %1,%2").arg(global.x()).arg(global.y()));
}

bool hand_key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Hand* h = hand();
    if (!h)
        return unavailable();
    const xcb_keysym_t sym = symbol_of_key(key);
    const auto [code, shift] = sym ? key_for(h, sym) : std::pair<xcb_keycode_t, bool>{0, false};
    if (!code) {
        fault() = QStringLiteral("the keyboard has no key %1").arg(int(key), 0, 16);
        return false;
    }
    if (shift)
        modifiers |= Qt::ShiftModifier;
    return press_key_code(h, code, modifier_keys(h, modifiers), QStringLiteral("the key %1").arg(int(key), 0, 16));
}

bool hand_key_event(Qt::Key key, bool press)
{
    Hand* h = hand();
    if (!h)
        return unavailable();
    const xcb_keysym_t sym = symbol_of_key(key);
    const xcb_keycode_t code = sym ? key_for(h, sym).first : 0;
    if (!code) {
        fault() = QStringLiteral("the keyboard has no key %1").arg(int(key), 0, 16);
        return false;
    }
    const quint64 mark = h->arrivals->mark();
    send(h, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code);
    xcb_flush(h->c);
    return arrived([h, mark, press, code] { return h->arrivals->seen_since(mark, true, press, code); },
                   QStringLiteral("the key %1").arg(int(key), 0, 16));
}

bool hand_key_sequence(const QList<HandKey>& keys)
{
    Hand* h = hand();
    if (!h)
        return unavailable();
    struct Press {
        xcb_keycode_t code;
        std::vector<xcb_keycode_t> held;
    };
    std::vector<Press> presses;
    for (const HandKey& k : keys) {
        const xcb_keysym_t sym = k.key != Qt::Key_unknown ? symbol_of_key(k.key) : symbol_of_char(k.character);
        const auto [code, shift] = sym ? key_for(h, sym) : std::pair<xcb_keycode_t, bool>{0, false};
        if (!code) {
            fault() = k.key != Qt::Key_unknown ? QStringLiteral("the keyboard has no key %1").arg(int(k.key), 0, 16)
                                               : QStringLiteral("the keyboard has no key for \"%1\"").arg(k.character);
            return false;
        }
        presses.push_back({code, modifier_keys(h, k.modifiers | (shift ? Qt::ShiftModifier : Qt::NoModifier))});
    }
    if (presses.empty())
        return true;
    const quint64 mark = h->arrivals->mark();
    for (const Press& p : presses) {
        for (xcb_keycode_t k : p.held)
            send(h, XCB_KEY_PRESS, k);
        send(h, XCB_KEY_PRESS, p.code);
        send(h, XCB_KEY_RELEASE, p.code);
        for (auto k = p.held.rbegin(); k != p.held.rend(); ++k)
            send(h, XCB_KEY_RELEASE, *k);
    }
    xcb_flush(h->c);
    const xcb_keycode_t last = presses.back().held.empty() ? presses.back().code : presses.back().held.front();
    return arrived([h, mark, last] { return h->arrivals->seen_since(mark, true, false, last); },
                   QStringLiteral("the keys typed"));
}

#else

bool hand_move(QPoint) { return false; }
bool hand_click(QPoint, Qt::MouseButton, Qt::KeyboardModifiers) { return false; }
bool hand_button(Qt::MouseButton, bool) { return false; }
bool hand_key(Qt::Key, Qt::KeyboardModifiers) { return false; }
bool hand_key_event(Qt::Key, bool) { return false; }
bool hand_key_sequence(const QList<HandKey>&) { return false; }

#endif

}
