#pragma once
// The bearing reaction grid: per support its designation, position,
// allowable and existing forces and fixing moment.
#include "Forms.h"

class TButton;
class TPanel;
class TStatusBar;
class TStringGrid;

class TKBelastungen : public TForm {
public:
    TKBelastungen();

    TPanel* Panel1;   // note above the grid (stale values after a page change)
    TStringGrid* StringGrid1;
    TPanel* Panel2;
    TPanel* Panel6;   // Tag 0: the holder values are still to be applied
    TButton* Button1; // "Schließen"
    TStatusBar* StatusBar1;

    void FormActivate(TObject* Sender);
    void FormDeactivate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, struct TRect Rect, int State);
    // Whether support row r exceeds a limit.
    bool row_breached(int r) const;
    // Tells the workbench about breached rows: the warning once per run and
    // the red-row flags. The grid only colours what this finds.
    void mark_breaches();

    // The heading of column 1..9 for the construction orientation k: the
    // quantity (upper line) and its unit (lower line).
    static QString heading_quantity(int col, int k);
    static QString heading_unit(int col);
    // Widens columns 1 to 5, 8 and 9 to their heading (at least 60, plus 4),
    // so a heading in any language shows whole.
    void fit_columns();

private:
    void apply_holder_values();
    int orientation() const;
};

extern FormRef<TKBelastungen> KBelastungen;
