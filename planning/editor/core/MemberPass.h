#pragma once
// The pass over all rows before anything is drawn: the building environment
// (walls, ceiling, floor, plinths), the member of the construction with its
// designation, length and profile height, and the extents of the drawing.
#include "EditorRow.h"

#include <QString>

#include <vector>

struct Plinth {
    double x = 0, width = 0, height = 0, level = 0;
    QChar kind;   // 'F' floor, 'D' ceiling, 'T' beam
};

struct MemberPassInput {
    int k = 0;             // construction kind
    double lage0 = 0;      // parse_number of lage0 of the environment form
    double lagex0 = 0;
    bool fire_case = false;  // Tag of the main window's feuer is 1
};

struct MemberPassResult {
    // Environment (-1 when absent).
    double left_wall_x = -1, right_wall_x = -1, ceiling_y = -1, floor_y = -1;
    int wall_left_thickness = -1, wall_right_thickness = -1, ceiling_thickness = -1, floor_thickness = -1;
    std::vector<Plinth> plinths;   // at most 3; a fourth replaces the third

    double lage0 = 0, lagex0 = 0;
    double u = 0;        // profile height of the member, mm
    int m = 0;           // u truncated
    double t = 0;        // end of the member along its axis, mm
    double h = 80, l = 80;   // extents above and below the member line
    double g = 0;        // X of the last row
    double o = 0;        // member length
    QString profile_text;
    QString member_family;    // LKName
    QString first_member_kind;
    int member_order = 0;
    bool member_present = false;
    bool fire_rows = false;   // a row with W22 = 1
    int material_code = 0;
    // Rows whose LN the pass sets to "01" (the member is numbered).
    std::vector<qint64> numbered_ids;
    // Default yield strength for the main window ("" leaves it).
    QString yield_strength;
    double member_height_default = 0;   // 40 when no member
};

bool is_member_row(const EditorRow& r, int k);
MemberPassResult member_pass(const std::vector<EditorRow>& rows, const MemberPassInput& in);
