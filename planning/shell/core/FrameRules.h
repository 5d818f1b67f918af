#pragma once
// Rules of the main window's frame that need no window: the tab hints.

// The text number of the hint for a pointer over the module tabs (tab width
// w), or 0 when the pointer is on no tab of the first row or on a border.
int tab_hint_text(int x, int y, int tab_width);
