#pragma once
// Brings the element palette of the workbench into line with the painted
// construction (called at the end of every painting).
class QImage;
class QString;

void update_element_palette(int palette_state);

// The 25 x 25 bearing glyphs "LL_U", "LL_O", "FL_U", "FL_O", "LL_L",
// "LL_R", "FL_L", "FL_R" (floating or fixed bearing below, above, left or
// right of the member); an empty image for any other name.
QImage bearing_glyph(const QString& name);
