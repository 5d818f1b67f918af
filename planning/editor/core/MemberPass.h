#pragma once
// The pass over all rows before anything is drawn: the building environment
// (walls, ceiling, floor, plinths), the member of the construction with its
// designation, length and profile height, and the extents of the drawing.
#include "EditorRow.h"

#include <QString>
#include <QStringList>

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
    // Pipe clamp at the ceiling (SP_RS_DE down): the member ends at the
    // clamp's x plus one and a half times the drop from ceiling to pipe.
    bool pipe_clamp_ceiling = false;
    double clamp_x = 0;          // Edit25 of the workbench, mm
    double clamp_ceiling = 0;    // Edit22, mm
    double clamp_pipe_y = 0;     // Edit24, mm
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
    QString profile_text;     // as the editor's caption shows it ("NC" taken off)
    QString member_caption;   // the main window's member designation
    int member_tag = 0;       // Tag of that designation: -1, or 2/0 for a cantilever
    QString member_family;    // LKName
    QString first_member_kind;
    int member_order = 0;
    bool member_present = false;
    bool fire_rows = false;   // a row with W22 = 1
    int material_code = 0;
    // Rows whose LN the pass sets to "01" (the member is numbered).
    std::vector<qint64> numbered_ids;
    // First line of the attachment list, written by the last member row;
    // empty when there is no member row (the list then starts empty).
    QString attachment_header;
    // Default yield strength for the main window ("" leaves it).
    QString yield_strength;
    double member_height_default = 0;   // 40 when no member
};

bool is_member_row(const EditorRow& r, int k);
// The frame system's beam profiles of the catalogue.
bool is_frame_profile_name(const QString& name);
MemberPassResult member_pass(const std::vector<EditorRow>& rows, const MemberPassInput& in);

// Rows the load auto-correction numbers after the pass, in calling order:
// first those that already have a load number, then those without. Only
// vertical constructions (k > 0) number; brackets (WK), frame connectors
// (TXWBD with one of connector_keys) and cantilevers (AK, Richtung 0 or 1).
std::vector<qint64> numbering_order(const std::vector<EditorRow>& rows, int k, const QStringList& connector_keys);
