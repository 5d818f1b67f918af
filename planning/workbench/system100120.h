#pragma once
// The placement dialog of the beam brackets of sizes 100 and 120: lists the
// catalogue rows of the chosen size, shows the section values of the chosen
// row and writes it as a bracket element, or changes the marked one.
#include "Forms.h"

class TBitBtn;
class TImage;
class TEdit;
class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;
class TStringGrid;
struct TRect;

class Tsystem100120 : public TForm {
public:
    Tsystem100120();

    TPanel* Panel5;   // Tag: size filter 100, 120 or 13 (both)
    TPanel* Panel1;   // Tag: record number of the row to change; -1 or 0 places a new one
    TPanel* Panel4;   // designation to preselect; Tag 1: change mode
    TPanel* ansicht;  // Tag 1 once the window was placed
    TStringGrid* StringGrid1;
    TLabel* Label1;   // "Koordinate"
    TEdit* Edit1;     // x, mm
    TEdit* Edit2;     // y, mm (from the construction level)
    TLabel* Label16;  // "Bezeichnung"
    TEdit* Edit7;     // label of the element
    TSpeedButton* Lage;  // Tag 0 upright, 1 turned
    TLabel* Label17;  // I of the current row
    TLabel* Label15;  // W of the current row
    TLabel* Label5;   // fy of the current row
    TImage* Image1;   // picture of the bracket
    TImage* Image5;   // glyph of the turned orientation
    TImage* Image6;   // glyph of the upright orientation
    TBitBtn* BitBtn1; // "Übernehmen" / "Ändern"
    TStatusBar* StatusBar1;

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender);
    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);

private:
    bool wide() const;
    void fill_grid();
};

extern FormRef<Tsystem100120> system100120;
