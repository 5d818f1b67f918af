#pragma once
// The tool set that goes with the construction kind: which module buttons
// of the main window (M) and which palette buttons of the statics
// workbench (W) may be used. The rules produce a list of actions; the
// tool-state form applies them to the windows.
#include <QString>
#include <QStringList>

#include <vector>

struct ToolFacts {
    bool left_wall = false, ceiling = false, floor = false;
    bool cantilever = false, rail = false, wall_bracket = false, frame_beam = false;
    int wall_holders = 0;
};

// The facts of the element list grid: one entry per row (row 0 the
// headings) with LK, Kurzzeichen and Bauteil.
struct ToolRow {
    QString LK, Kurzzeichen, Bauteil;
};
ToolFacts tool_facts(const std::vector<ToolRow>& rows);

struct ToolAction {
    enum Property { Enabled, Visible, Picture, Width, TreeMenu, PlaceFloor };
    char window = 'W';   // 'M' main window, 'W' workbench
    QString control;
    Property property = Enabled;
    int value = 0;       // bool for Enabled/Visible/TreeMenu, pixels for Width
    QString picture;     // name of a picture of the shared store
};
using ToolActions = std::vector<ToolAction>;

// What the fixed handlers read besides the table.
struct ToolContext {
    int pipe_line_flag = 0;          // Tag of the pre-selection's SpeedButton3
    bool fire_picture = false;       // Image_brand visible
    bool fire_flag = false;          // feuer.Tag == 1
    int konstruk = 0;
    bool portal_on_floor = false;    // SP_UP_FB down
    bool portal_from_ceiling = false;// SP_UP_DE down
    bool pipe_clamp = false;         // SP_RS_DE down
};

enum class ToolSet { LW_PontixC, LRW_PontixC, Decke_PontixC, Lager_PontixC, LW_Pontix, LRW_Pontix,
                     DE_AN_Pontix, P_U_Pontix, DE_RSchelle };
const char* tool_set_button(ToolSet set);
bool tool_set_scans(ToolSet set);

ToolActions tool_actions(ToolSet set, const ToolFacts& facts, const ToolContext& context);

// The two designations of the frame-system beam profiles (80 and 100 series).
const QStringList& frame_beam_designations();
