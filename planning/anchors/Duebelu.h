#pragma once
// The anchor overview: one row per anchor or anchor pair of the calculated
// construction, written by the anchor calculation, the ceiling engine and
// the frame wall-plate case; the report's anchor page reads the same grid.
#include "Forms.h"

struct TRect;
class TMemo;
class TPanel;
class TStringGrid;

class TDuebel : public TForm {
public:
    TDuebel();

    TPanel* Panel1;
    TStringGrid* StringGrid1;
    TPanel* Panel3;
    TMemo* Memo1;

    void FormActivate(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void Beenden1Click(TObject* Sender);

    // The text a data cell shows: in the profile-holder case the resultant
    // per anchor is half the stored value. The report prints the same.
    QString displayed_cell(int col, int row) const;
};

extern FormRef<TDuebel> Duebel;

// Empties the overview: its rows belong to the construction calculated
// last, and a construction opened, begun or calculated anew must not show
// or print them as its own. A window not made yet is left alone.
void clear_anchor_overview();

// Writes the moment m (kN*mm) as MO1 (kN*m) into the current abschn row.
void store_section_moment(double m);
