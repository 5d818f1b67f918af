#pragma once
// What the desktop answers to what a test asked of it (a window mapped,
// exposed, activated; the focus given), taken in as a condition rather than
// after a pause.

class QWidget;

namespace pontix_test {

// Handles every event the desktop owes this program for what it asked so
// far: on X, a message sent to ourselves through the server comes back
// after every event the server made before it, so once it is back those
// events are in; their handling may ask the server for more (a mapped
// window asks for the focus), so the round is repeated until one brings no
// event from the desktop and no work the program left for the loop. Off
// X, the window system's events are queued in-process and handled until
// none comes. Timer events do not count (the journeys run the program's
// clock themselves). Returns false only when the program kept the loop
// busy for `deadline_ms` without a quiet round.
bool take_desktop_answers(int deadline_ms = 60000);

// Closes `window` as a window manager's close button does: the X server
// hands the window's program the message WM_DELETE_WINDOW. False off X.
bool send_window_manager_close(QWidget* window);

}
