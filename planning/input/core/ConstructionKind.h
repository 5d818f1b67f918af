#pragma once
// TConstructionKind: the nine kinds of support construction, in the order
// of the kind buttons, with what selecting each one sets.
#include <QString>

enum class TConstructionKind {
    LeftWall,          // SP_LW
    TwoWalls,          // SP_LRW (default)
    Ceiling,           // SP_DE
    CeilingFloor,      // SP_DEFB
    Floor,             // SP_FB
    CeilingAnchors,    // SP_DE_AN
    PortalOnFloor,     // SP_UP_FB
    PortalFromCeiling, // SP_UP_DE
    PipeClamp,         // SP_RS_DE
};

struct ConstructionKindInfo {
    const char* button;   // name of the kind button
    int code;             // stored in W06 of the building rows
    // Texts the handler writes; nullptr leaves the value as it is. The
    // ceiling and floor handler decides konstruk from the buttons' states.
    const char* konstruk;
    const char* lage0;
    const char* lagex0;
};

const ConstructionKindInfo& construction_kind_info(TConstructionKind kind);
// The kind whose code is stored in W06; false for a code outside 0 to 8.
bool kind_of_code(int code, TConstructionKind& kind);
// konstruk after the ceiling/floor handler, by the states of its buttons.
QString ceiling_floor_orientation(bool de_down, bool defb_down, bool fb_down, const QString& current);
