#pragma once
// The horizontal force dialog.
#include "Forms.h"

#include <vector>

struct DialogNumber;
class TBitBtn;
class TEdit;
class TLabel;
class TPanel;

class TEingabe01 : public TForm {
public:
    TEingabe01();

    TLabel* Label7;
    TEdit* Edit3;        // designation
    TLabel* Label1;
    TEdit* Edit_Kraft;   // Fx, kN
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Edit1;        // x, mm
    TLabel* Label4;
    TLabel* Label5;
    TEdit* Edit2;        // y, mm
    TLabel* Label6;
    TBitBtn* BitBtn1;
    TPanel* ansicht;

    // The force keeps its sign (it gives the direction) and may stay empty
    // (no force); x lies in the drawing. Both the placing and the changing
    // dialog take exactly these.
    std::vector<DialogNumber> numbers();

    void BitBtn1Click(TObject* Sender);
    void BitBtn1KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormActivate(TObject* Sender);
};

extern FormRef<TEingabe01> Eingabe01;
