/*
 * Decides which palette buttons are usable by looking them up in a fixed table. A state selects a
 * column, each row serves a group of buttons, and the cell is either a fixed answer or a condition
 * on the member kind, the row count or the flag. The result is a list for the caller to apply; no
 * button is touched here.
 */
#include "ElementPalette.h"

namespace {

// Cell codes of the palette table.
enum Cell : char { On = '1', Off = '0', H = 'H', V = 'V', R = 'R', U = 'U', Keep = 'K' };

// Each cells string needs exactly seven characters, because it is indexed by column without a
// length check.
struct Row {
    std::vector<const char*> buttons;
    const char* cells;  // states 0, 1, 2, 3, 4, 6, 8
};

const std::vector<Row>& table()
{
    static const std::vector<Row> rows = {
        {{"Einzelkraft_sekrecht"}, "V1111R1"},
        {{"Kraft_x"}, "V11VV01"},
        {{"Belastung_q"}, "0HH00R1"},
        {{"Moment_M"}, "0HH00R1"},
        {{"Rohre_R"}, "V1111R0"},
        {{"SpeedButton7"}, "0HH00R0"},
        {{"SpeedButton1", "SpeedButton13", "SpeedButton2", "SpeedButton17"}, "0110111"},
        {{"SpeedButton6", "SpeedButton8"}, "0HH0H0H"},
        {{"SpeedButton53", "SpeedButton54"}, "VVVVV0V"},
        {{"SpeedButton52"}, "11VVV11"},
        {{"SpeedButton10"}, "1V1VV01"},
        {{"SpeedButton15"}, "111VVR1"},
        {{"SpeedButton3", "SpeedButton9"}, "0HH000H"},
        {{"SpeedButton14"}, "111VV01"},
        {{"SpeedButton55"}, "1111VR1"},
        {{"SpeedButton56"}, "V11VVU1"},
        {{"SpeedButton4", "SpeedButton16"}, "0HH000K"},
        {{"SpeedButton5"}, "HHH0HR0"},
        {{"SpeedButton28"}, "HH0000H"},
        {{"SpeedButton46", "SpeedButton25", "SpeedButton19", "SpeedButton29", "SpeedButton21", "SpeedButton22"},
         "HH0001H"},
    };
    return rows;
}

// States 6 and 8 move up to columns 5 and 6; 5, 7 and unknown states give -1, which yields an
// empty result.
int column(int state)
{
    switch (state) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 6: return 5;
    case 8: return 6;
    default: return -1;
    }
}

}  // namespace

std::vector<PaletteButtonState> palette_enabled_states(int state, int k, int rows, bool fwd_ug_down)
{
    std::vector<PaletteButtonState> out;
    const int col = column(state);
    if (col < 0)
        return out;
    for (const Row& row : table()) {
        const QString cells = QString::fromLatin1(row.cells);
        std::optional<bool> v;
        switch (cells.at(col).toLatin1()) {
        case On: v = true; break;
        case Off: v = false; break;
        case H: v = k == 0; break;
        case V: v = k >= 1; break;
        case R: v = rows > 0; break;
        case U: v = fwd_ug_down; break;
        // Leaves v empty for k = 0, so the button keeps its earlier state; k of 1 or more disables
        // it.
        case Keep: if (k >= 1) v = false; break;
        default: break;
        }
        for (const char* b : row.buttons)
            out.push_back({QString::fromLatin1(b), v});
    }
    return out;
}

BearingGlyphs bearing_glyphs(int k)
{
    if (k == 0)
        return {{"LL_U", "LL_O", "FL_U", "FL_O"}, true};
    return {{"LL_L", "LL_R", "FL_L", "FL_R"}, false};
}
