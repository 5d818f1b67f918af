#pragma once
// The row lists of the statics report: plain rows of the element table, of
// the support table and of the result grids in, report lines out. A line is
// a text of fields each closed by ";"; the report's variables take field n
// of line RecNo. Lists that got rows are closed by one or two spacer rows
// of ten empty fields, which the report prints as blank rows.
//
// Numbers are written with FormatFloat patterns under the current
// FormatSettings; texts by number come from the text callback (the form
// passes lookup_text, the print country's language being mode 10).
// Conversions of texts the program wrote itself are strict and throw
// EConvertError; the list built so far stays in `out`.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Text n of the text store in a lookup mode (0 user interface, 10 print country).
using RowListText = std::function<QString(int n, int mode)>;

// The spacer row: ten empty fields.
QString row_list_spacer();
// The fields joined, each closed by ";". A ";" inside a field is written as
// "," so that a user's text cannot shift the fields after it.
QString row_list_line(const QStringList& fields);

// ---- loads: point loads and distributed loads / self weights

// The columns of one element-table row that the load lists read. Lengths
// and positions in mm; empty numeric fields read as 0.
struct LoadListRow {
    QString LK, Kurzzeichen, Bauteil, Text01, Text02;
    double X1 = 0, Y1 = 0, XL1 = 0, XL2 = 0, Richtung = 0, Kraft1 = 0, Kraft2 = 0;
    double W01 = 0, W02 = 0, W03 = 0, W04 = 0, W05 = 0, W06 = 0, W07 = 0, W08 = 0;
    double W10 = 0, W11 = 0, W12 = 0, W13 = 0, W14 = 0, W19 = 0;
};

struct PointLoadListInput {
    int k = 0;               // construction orientation: 0 walls, 1 ceiling, 2 floor
    int ductDistance = 0;    // mm, the element list's hidden distance panel, whole part
    RowListText text;
};
// Point loads, seven fields: designation; x; y; direction; load [kN];
// moment [kNm]; description. One spacer row after the rows.
void build_point_load_list(const std::vector<LoadListRow>& rows, const PointLoadListInput& in, QStringList& out);

struct DistributedLoadListInput {
    int k = 0;
    QString railWeightText;     // the current rail's weight value (kN), strict
    bool anchorCeiling = false; // ceiling construction with anchor calculation
    QString ceilingWeightText;  // the ceiling engine's rail weight in kN/m; empty reads 0
    RowListText text;
};
// Distributed loads (five fields) and self weights (six fields: designation;
// xa; xe; q [kN/m]; G [kN]; "Eigengewicht"), walls only. Two spacer rows.
void build_distributed_load_list(const std::vector<LoadListRow>& rows, const DistributedLoadListInput& in,
                                 QStringList& out);

// ---- supports: bearings and fixings, loads on the fixings

// The columns of one support-table row.
struct SupportListRow {
    QString LK, Bauteil, Text, Bauteil2, MXX, D;
    double Winkel = 0, X = 0, Y = 0, X1 = 0, Y1 = 0, DB1 = 0, Fx = 0, X3 = 0, MO1 = 0;
    double Richtung = 0, C3 = 0, MO2 = 0;
};

struct SupportListInput {
    int k = 0;
    bool fireCaseLoaded = false;  // the fire-case window's Tag is 1
    bool fireCaseOn = false;      // the main window's fire flag Tag is 1
    RowListText text;
};
// Bearings and fixings, seven fields: designation; x; y; dy; Fx; Fy;
// moment. A doubled free support or mounting angle adds a second line, a
// square angle bracket its second fixing point. Two spacer rows.
void build_support_list(const std::vector<SupportListRow>& rows, const SupportListInput& in, QStringList& out);

// A grid read cell by cell (column, row).
using RowListCell = std::function<QString(int col, int row)>;

// Loads on the fixings from the bearing-reaction grid (rows 0 and 1 are
// headings): designation; x; y; Fy perm.; Fy act.; moment; Fx perm.;
// Fx act.; two empty fields. Two spacer rows.
void build_fixing_load_list(int gridRows, const RowListCell& cell, const RowListText& text, QStringList& out);

// ---- checks: warnings, buckling, anchors, notes

struct WarningListInput {
    QStringList warnings;          // the workbench's warnings, one per line
    QString utilisationText;       // fire-case utilisation in %, strict
    bool fireCaseOn = false;
    QString fireDurationText;      // minutes, as the fire window shows it
    QString fireClassCaption;      // the fire button's caption ("FWD_30" ...)
    int deflectionRows = 0;        // rows of the deflection view's grid
    RowListCell deflectionCell;    // 2 start, 4 end, 6 class, 8 ratio
    RowListText text;
};
// Plain lines, not field records: an empty line, the warnings and an empty
// line after them, the fire-resistance sentence, the deflection lines, a
// closing empty line.
void build_warning_list(const WarningListInput& in, QStringList& out);

// Buckling from the buckling grid (row 0 heading): six cells and four empty
// fields. Two spacer rows.
void build_buckling_list(int gridRows, const RowListCell& cell, QStringList& out);

struct AnchorListInput {
    int gridRows = 0;             // rows of the anchor overview; 0 and 1 are headings
    RowListCell cell;             // as the overview shows its cells
    bool skipAll = false;         // fire case loaded with the fire choice enabled
    RowListText text;
};
// Anchors: support; x; y; position and count text; normal, shear and
// resultant force; three empty fields. Two spacer rows. Every grid row from
// row 2 with any cell filled is an anchor's (a bracket's second anchor row
// has no designation); wholly blank rows are left out.
void build_anchor_list(const AnchorListInput& in, QStringList& out);

struct NoteListInput {
    int gridRows = 0;
    RowListCell cell;
    bool fireCaseLoaded = false;  // no anchor is read while a fire case is loaded
    RowListText text;
};
// Exactly two lines: the footnote to the anchor table (possibly empty) and
// a line holding one line feed.
void build_note_list(const NoteListInput& in, QStringList& out);
