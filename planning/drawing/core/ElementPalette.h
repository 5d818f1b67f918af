#pragma once
// Which palette buttons may be used, from what the painted construction
// holds (the palette state) and the construction kind.
#include <QString>

#include <optional>
#include <vector>

struct PaletteButtonState {
    QString button;               // designer name on the workbench
    std::optional<bool> enabled;  // empty: keep what the previous call left
};

// state: 0, 1, 2, 3, 4, 6 or 8; k: 0 horizontal member, 1 or more vertical;
// rows and fwd_ug_down count only for state 6. Any other state leaves
// every button as it is.
std::vector<PaletteButtonState> palette_enabled_states(int state, int k, int rows, bool fwd_ug_down);

// Glyph resource names of SpeedButton1, 13, 2, 17 and whether the beam
// bracket button shows.
struct BearingGlyphs {
    QString names[4];
    bool beam_bracket_visible = true;
};
BearingGlyphs bearing_glyphs(int k);
