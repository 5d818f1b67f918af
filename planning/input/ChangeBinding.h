#pragma once
// The element a change dialog was opened for. The change command binds the
// dialog to the element's ID; from then until the dialog is closed, every
// write of the dialog changes that element and nothing else: not the row
// that has since taken its place in the list, and never a new element. A
// write whose element is gone (deleted meanwhile) tells the user and writes
// nothing. Every change found this way is noted for the undo command.
#include <QtGlobal>

class TForm;

namespace element_change {

// The dialog changes the element with this ID until it is next closed.
void bind(TForm* dialog, qint64 id);
void unbind(TForm* dialog);
// Whether the dialog is open for a change (its writes never append).
bool bound(const TForm* dialog);
qint64 bound_id(const TForm* dialog);
// For a dialog open for a change: whether its element is gone; when so the
// user is told, and the dialog writes nothing.
bool gone(const TForm* dialog);
// Moves the element table onto the dialog's element and notes the change
// for undo. Returns the element's record number, or 0 when it is gone (the
// user told). A dialog not open for a change gets `otherwise` back.
int seek(const TForm* dialog, int otherwise = 0);
// The same for an element named by its ID (the dialogs that keep it).
int seek_id(qint64 id);
// The ID a dialog's write changes: the bound element's while the dialog is
// open for a change, else what the dialog itself keeps (0: it appends).
qint64 changing_id(const TForm* dialog, qint64 kept);

}  // namespace element_change
