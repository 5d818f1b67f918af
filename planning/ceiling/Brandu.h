#pragma once
// The fire-case window: a program-wide store of the fire-case check of a
// mounting rail, filled by the recalculation and read by the result views
// and the reports. Its Tag is 1 while a fire-case calculation is active.
#include "Forms.h"

#include "Grids.h"

#include <functional>
#include <vector>

class TEdit;
class TPanel;
class TStatusBar;
class TStringGrid;

class Tbrand : public TForm {
public:
    Tbrand();

    TPanel* Panel1;    // two intermediate values of the deflection check, "a - b"
    TPanel* Panel16;   // fire-resistance duration, min (or "°C")
    TPanel* Panel4;    // designation of the rail
    TPanel* Panel6;    // steel grade
    TPanel* Panel5;    // plastic section modulus Wpl, mm^3
    TPanel* Panel7;    // yield strength fy, N/mm^2
    TPanel* Panel8;    // safety factor in the fire case
    TPanel* Panel9;    // reduction factor ky
    TPanel* Panel17;   // reduction factor kE
    TPanel* Panel3;    // fully plastic bending moment Mpl, N*m
    TPanel* Panel24;   // permissible bending stress in the fire case, N/mm^2
    TPanel* Panel10;   // elastic modulus at 20 degC, N/mm^2
    TPanel* Panel12;   // elastic section modulus Wel, mm^3
    TPanel* Panel11;   // elastic moment of inertia, mm^4
    TPanel* Panel26;   // ZV max: the largest total deflection
    TPanel* Panel25;   // v max: the member's own deflection there
    TEdit* Edit1;      // permissible deflection L^2 / (400 h), mm
    TEdit* Edit3;      // deflection in the fire case, mm
    TEdit* Edit2;      // ratio Edit3 / Edit1
    TPanel* Panel19;   // utilisation, %
    TPanel* Panel21;   // span of the largest moment, mm
    TPanel* Panel22;   // intermediate value of the deflection check
    TPanel* Panel23;   // factor of the deflection check
    TPanel* Panel20;   // deflection in the fire case, mm
    TPanel* Panel18;   // Fkorr
    TStringGrid* StringGrid1;   // one row per span from row 2, columns 1 to 5
    TStatusBar* StatusBar1;

    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);

    // A caption and the store text it shows in the language in use; a label
    // with room (pixels) shows what fits, the whole text as its hint.
    struct Caption {
        TControl* control;
        std::function<QString()> text;
        int room;
    };
    // The window's captions and labels in the language in use.
    void apply_texts();

private:
    std::vector<Caption> texts_;
};

extern FormRef<Tbrand> brand;
