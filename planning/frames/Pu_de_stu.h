#pragma once
// The parts list of a frame construction: saw list and order list, and the
// frame report in its parts-list form.
#include "Canvas.h"
#include "Forms.h"

#include <functional>

class TPanel;
class TSpeedButton;
class TStatusBar;
class TStringGrid;

class TPU_DE_ST : public TForm {
public:
    TPU_DE_ST();

    TPanel* Panel5;
    TSpeedButton* SpeedButton1;  // "Vorschau Druck"
    TPanel* Panel4;              // "Stückliste für Sägelängen"
    TStringGrid* StringGrid2;    // the saw list
    TPanel* Panel1;              // "Stückliste für Bestellung"
    TStringGrid* StringGrid1;    // the order list
    TPanel* Panel6;              // weight line
    TStatusBar* StatusBar1;      // footnote

    void SpeedButton1Click(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void StringGrid2DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);

    // The frame reports (hung from the ceiling, standing on the floor) of the
    // main window; set where the reports are built.
    std::function<void(TObject*)> frameReportHung;
    std::function<void(TObject*)> frameReportStanding;

    // The window's texts in the language in force.
    void speak();

private:
    void draw_cell(TStringGrid* grid, bool orderList, int col, int row, const TRect& rect);
};

extern FormRef<TPU_DE_ST> PU_DE_ST;
