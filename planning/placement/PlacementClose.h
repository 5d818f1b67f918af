#pragma once
// What every placement form does when it closes, also while hidden: the
// editor canvas no longer waits for a click that would place its element,
// and the picture of the element that followed the pointer is gone.
class TForm;

void end_placement_mode();

// The pointer left the drawing for the placement form: the element that
// followed it is put away and drawn anew when the pointer comes back.
void forget_hover_symbol();

// Escape closes the form wherever the focus stands in it (its list, an
// edit, a button), as its close box does: nothing is placed.
void close_on_escape(TForm* form);

// Whether this activation opens the form: the first since it was shown. A
// desktop with a window manager activates an open window again each time
// it hands the focus back; what a form sets up when it opens (its catalogue
// query, the chosen row, the orientation) must then stay as the user or a
// change left it.
bool opens_now(TForm* form);
