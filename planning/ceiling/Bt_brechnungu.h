#pragma once
// The component load view: the component load list of the anchor
// calculation as a table, overloaded checks on red. Its timer shows the
// workbench's button to it only while the list has lines.
#include "Forms.h"

#include "Grids.h"

class TButton;
class TPanel;
class TStatusBar;
class TStringGrid;
class TTimer;
class TToolBar;

class TBT_berechnung : public TForm {
public:
    TBT_berechnung();

    TToolBar* ToolBar1;
    TPanel* Panel1;
    TStringGrid* StringGrid1;
    TPanel* Panel2;
    TButton* Button1;        // "Schließen"
    TStatusBar* StatusBar1;
    TTimer* Timer1;          // 5000 ms, from start-up on

    void FormActivate(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void Timer1Timer(TObject* Sender);
    void Button1Click(TObject* Sender);
};

extern FormRef<TBT_berechnung> BT_berechnung;
