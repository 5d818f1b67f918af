/*
 * Brings the program to rest by handling events in rounds until one round adds nothing to a count
 * kept by an application-wide event filter. Under PONTIX_TEST_XCB each round also sends a numbered
 * message through the X server and runs an event loop until it returns, so that what the server
 * queued earlier is in before the round is judged. Counter and round trip are made on first use
 * and need the application object to exist. The close request is only sent; a later round takes it
 * in.
 */
#include "desktop_answers.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#ifdef PONTIX_TEST_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace pontix_test {
namespace {

// Counts what comes from the desktop and the work the program left for the
// loop; its own repainting and timers do not count.
struct EventCounter : QObject {
    using QObject::QObject;
    quint64 events = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Timer && (e->spontaneous() || e->type() == QEvent::MetaCall))
            ++events;
        return false;
    }
};

EventCounter* counter()
{
    // Belongs to the application, which ends it at the program's close.
    static QPointer<EventCounter> c;
    // The QPointer turns null when its application is destroyed, so a later application gets a
    // counter of its own.
    if (!c && qApp) {
        c = new EventCounter(qApp);
        qApp->installEventFilter(c);
    }
    return c;
}

void handle_events()
{
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are asked for by type, since the plain call above can leave them waiting
    // for control to return to an outer loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

#ifdef PONTIX_TEST_XCB
// A client message to an unmapped window of our own: the server hands it
// back to us behind every event it queued for us before.
class RoundTrip : public QAbstractNativeEventFilter {
public:
    explicit RoundTrip(xcb_connection_t* c) : c_(c)
    {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        static const char name[] = "_PONTIX_TEST_ROUND_TRIP";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, false, sizeof name - 1, name), nullptr);
        atom_ = reply ? reply->atom : XCB_ATOM_NONE;
        free(reply);
        QAbstractEventDispatcher::instance(qApp->thread())->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        // The server sets the top bit on events made by a send request: 33 arrives as 161, and the
        // mask brings it back to 33.
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
        if (m->window != window_ || m->type != atom_)
            return false;
        back_ = m->data.data32[0];
        // A wait begun inside another one (a modal answered meanwhile)
        // ends the outer one too: its message came back before.
        for (const auto& [id, loop] : waiting_)
            if (id <= back_)
                loop->quit();
        // Taken out here, the message never becomes a Qt event and so cannot make a round look
        // busy.
        return true;
    }

    // Sends the message and handles events until it is back.
    bool run(QDeadlineTimer until)
    {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = window_;
        m.type = atom_;
        // Numbers start at 1, so `back_` at 0 means that none has returned yet.
        const quint32 id = ++sent_;
        m.data.data32[0] = id;
        // With an empty event mask the server delivers to the client that created the window,
        // which is this connection.
        xcb_send_event(c_, false, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
        xcb_flush(c_);
        if (back_ >= id)
            return true;
        // Handles what comes meanwhile, and sleeps while nothing does.
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        // An expired deadline leaves 0, raised to 1 ms; the loop always ends, by message or by
        // timer.
        limit.start(int(qMax<qint64>(1, until.remainingTime())));
        waiting_.emplace_back(id, &loop);
        loop.exec();
        // The entry points to a loop on this stack frame, so it must go before the return, or the
        // filter would quit a dead loop.
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), std::pair{id, &loop}));
        return back_ >= id;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t window_ = 0;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
    quint32 sent_ = 0;
    quint32 back_ = 0;
    std::vector<std::pair<quint32, QEventLoop*>> waiting_;
};

RoundTrip* round_trip()
{
    // The first call decides for good: a null result is kept too.
    static RoundTrip* trip = [] {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 && x11->connection() ? new RoundTrip(x11->connection()) : nullptr;
    }();
    return trip;
}
#endif

} // namespace

bool send_window_manager_close(QWidget* window)
{
#ifdef PONTIX_TEST_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    // A widget has no window handle until its native window is created.
    if (!c || !window || !window->windowHandle())
        return false;
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : XCB_ATOM_NONE;
        free(reply);
        return a;
    };
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = xcb_window_t(window->windowHandle()->winId());
    m.type = atom("WM_PROTOCOLS");
    m.data.data32[0] = atom("WM_DELETE_WINDOW");
    m.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, false, m.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    xcb_flush(c);
    // True means sent, not closed: the program may still refuse.
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

bool take_desktop_answers(int deadline_ms)
{
    EventCounter* count = counter();
    if (!count)
        return true;
    // One deadline spans all rounds; each round trip gets only what is left of it.
    QDeadlineTimer until(deadline_ms);
    for (;;) {
        const quint64 before = count->events;
        handle_events();
#ifdef PONTIX_TEST_XCB
        if (RoundTrip* trip = round_trip()) {
            if (!trip->run(until))
                return false;
            handle_events();
        }
#endif
        // If mapping a window brings 5 events, the count goes from 0 to 5 and another round runs;
        // that one starts and ends at 5 and returns true. Checked before the deadline, so a quiet
        // round succeeds even when time has just run out.
        if (count->events == before)
            return true;
        if (until.hasExpired())
            return false;
    }
}

}
