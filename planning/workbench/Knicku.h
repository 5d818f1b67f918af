#pragma once
// The buckling result grid: one row per compression member.
#include "Forms.h"

class TBitBtn;
class TPanel;
class TStatusBar;
class TStringGrid;

class Tknick : public TForm {
public:
    Tknick();

    TPanel* Panel1;   // note above the grid (stale values after a page change)
    TStringGrid* StringGrid1;
    TPanel* Panel2;
    TBitBtn* BitBtn1; // "Schließen"
    TPanel* Panel3;   // caption "1": a slenderness above 200 was found; Tag 1: shown by the calculation
    TStatusBar* StatusBar1;

    void FormActivate(TObject* Sender);
    void FormDeactivate(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, struct TRect Rect, int State);
    // Tells the workbench about breached rows (flags, the slenderness
    // warning, the warnings page); the grid only colours them.
    void mark_breaches();
};

extern FormRef<Tknick> knick;
