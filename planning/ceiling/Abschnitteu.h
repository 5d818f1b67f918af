#pragma once
// The section deflection view: one row per section of the calculated
// construction with its start, end, deflection class and a coloured bar,
// filled from the section ratings. The report's warnings page activates it
// without showing it and reads its grid.
#include "Forms.h"

#include "Grids.h"

class TButton;
class TPanel;
class TStatusBar;
class TStringGrid;

class Tabschnitte : public TForm {
public:
    Tabschnitte();

    TStringGrid* StringGrid1;
    TButton* Button1;        // "Schließen"
    TStatusBar* StatusBar1;
    TPanel* Panel23;         // legend of spans (crossbar)
    TPanel* Panel32;         // its label "Traverse"
    TPanel* Panel12;         // legend of overhangs
    TPanel* Panel21;         // its label "Auskragung"

    void FormActivate(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void Button1Click(TObject* Sender);
};

extern FormRef<Tabschnitte> abschnitte;
