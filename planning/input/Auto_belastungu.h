#pragma once
// The load list and the automatic load correction.
#include "Forms.h"

struct TRect;
class TButton;
class TComboBox;
class TPanel;
class TStringGrid;

class Tauto_belastung : public TForm {
public:
    Tauto_belastung();

    TStringGrid* StringGrid1;
    TComboBox* ComboBox1;
    TPanel* Panel1;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;

    // Numbers the current row of ohne (a connector) and adds its list line.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void StringGrid1Exit(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);

private:
    // Column widths, hidden rows and header texts; once per grid.
    void lay_out_table();
};

extern FormRef<Tauto_belastung> auto_belastung;
