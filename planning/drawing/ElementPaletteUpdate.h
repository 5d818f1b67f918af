#pragma once
// Brings the element palette of the workbench into line with the painted
// construction (called at the end of every painting).
class QImage;
class QString;

void update_element_palette(int palette_state);

// The hints of the fixed-end buttons: their captions, and in the fire case,
// where the palette greys them, why they are refused.
void name_refused_fixed_ends(bool fire_case);
// Whether the workbench shows the fire case (its fire picture, or the main
// window's fire mark).
bool fire_case_shown();

// The 25 x 25 bearing glyphs "LL_U", "LL_O", "FL_U", "FL_O", "LL_L",
// "LL_R", "FL_L", "FL_R" (floating or fixed bearing below, above, left or
// right of the member); an empty image for any other name.
QImage bearing_glyph(const QString& name);
