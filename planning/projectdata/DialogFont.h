#pragma once
// The dialogs of the project data shrink their font by one point when the
// screen is scaled to 125 per cent, so that their fixed layout still fits.
#include <initializer_list>

class TControl;

// 7 at 120 pixels per inch (125 per cent), otherwise 8.
int dialog_font_size();
// Sets that size on each control given (forms and single controls alike).
void apply_dialog_font(std::initializer_list<TControl*> controls);
