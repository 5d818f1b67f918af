#pragma once
// Moving a whole construction to another level (height of a horizontal
// construction above the floor, mm) or section (x of a vertical
// construction, mm). Plain rows in, moved rows out; the window reads and
// writes the element table.
#include <QString>

// The fields of one element row that a move reads or writes.
struct LevelRow {
    QString lk;        // element kind code
    QString bauteil;   // designation ("Decke" for the ceiling)
    int richtung = 0;  // orientation code
    double y1 = 0, x1 = 0, x = 0;
    double w01 = 0, w03 = 0, w04 = 0;
    double xl1 = 0, xl2 = 0;
    double w24 = 0;    // level the row was built for, mm
    double w25 = 0;    // section the row was built for, mm
};

struct LevelMove {
    double old_level = 0;      // mm
    double new_level = 0;      // mm
    double ceiling = 0;        // y of the ceiling, mm; 0 = no ceiling
    double hanger_offset = 0;  // h, mm: what the hanger's top fitting takes off its length
    bool ceiling_anchor_or_portal = false;  // a construction hung at the ceiling itself
    bool pipe_clamp = false;                // pipe clamp at the ceiling: never moved
    bool portal_ceiling = false;            // frame portal at the ceiling
    bool portal_floor = false;              // frame portal on the floor
};

enum class LevelRefusal {
    none,
    below_minimum,     // under 50 mm above the floor
    too_near_ceiling,  // less than 50 mm below the ceiling
    above_ceiling,     // above the ceiling (constructions hung at the ceiling)
    pipe_clamp,        // the pipe clamp at the ceiling keeps its level
};

// Whether the new level may be applied.
LevelRefusal check_level(const LevelMove& move);

// Moves one row to the new level. Returns true for the hangers, struts and
// joints that the move aligns to the ceiling or the floor (the user is told
// to check them), whether or not their lengths changed.
bool shift_row_level(LevelRow& row, const LevelMove& move);

// Moves one row by the change of section; every row records the new section.
void shift_row_section(LevelRow& row, double old_section, double new_section);
