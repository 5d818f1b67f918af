#pragma once
// A user's hand on the desktop: pointer and keys go through the X server
// (its XTest extension) as a real mouse and keyboard do, so the window
// manager sees them first: it activates, focuses and raises windows between
// the clicks as it does for a user, and the click reaches whatever window
// stands at that place of the screen. Each action returns once the program
// has received what it caused (the last release came in through its own
// connection) and handled it; a modal window the action opened is answered
// meanwhile by whatever answers modal windows. Off X, or on a server
// without XTest, nothing is sent and every action returns false.

#include <Qt>
#include <QList>
#include <QPoint>
#include <QString>

namespace pontix_test {

// Moves the pointer to a place of the screen (global coordinates).
bool hand_move(QPoint global);
// Presses and releases a button at a place of the screen, with the
// modifier keys held. A second click at one place within the desktop's
// double-click time waits for that time first, as a user's next click
// after a pause, so that it is not taken as a double click.
bool hand_click(QPoint global, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
// Presses or releases a button where the pointer stands.
bool hand_button(Qt::MouseButton button, bool press);
// Presses and releases a key (with modifiers held) at the window that has
// the desktop's keyboard focus.
bool hand_key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// Presses a key down or lets it up alone (with the keyboard's focus
// moving in between, the release reaches another window than the press).
bool hand_key_event(Qt::Key key, bool press);
// One key of a sequence: a key (with modifiers held) or a character.
struct HandKey {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = {};
    QChar character = {};
};
// Types a sequence of keys at once, as a quick typist does: the program
// takes them in one after the other without a pause between them in which
// its timers could come in. False (and nothing typed) when a key is not on
// the desktop's keyboard.
bool hand_key_sequence(const QList<HandKey>& keys);

// Why the last action failed, for the step's message.
QString hand_fault();

}
