#pragma once
// The pipe support spans: a new span for the marked pipes rescales the load
// each pipe puts on a support.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TLabel;
class TPanel;
class TStatusBar;
class TStringGrid;

class TSTWRohre : public TForm {
public:
    TSTWRohre();

    TPanel* Panel1;
    TPanel* ansicht;           // Tag 1 once the window was placed
    TPanel* Panel3;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit1;              // the new span, whole mm; empty or 0: unchanged
    TBitBtn* BitBtn3;          // mark every pipe
    TBitBtn* BitBtn1;          // set the new span on the marked pipes
    TBitBtn* BitBtn2;          // apply the grid's spans
    TPanel* Panel2;
    // One pipe per row: column 0 "*" when marked, 10 the row's ID.
    TStringGrid* StringGrid1;
    TStatusBar* StatusBar1;

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);

private:
    void repaint_marks();
    // The span field's name as the user reads it ("Neue Stützweite").
    QString span_field_name() const;
};

extern FormRef<TSTWRohre> STWRohre;
