#pragma once
// The fire-case results.
#include "Forms.h"

class TEdit;
class TPanel;
class TStringGrid;

class Tbrand : public TForm {
public:
    Tbrand();

    TPanel* Panel5;   // section modulus in the fire case
    TPanel* Panel10;  // elastic modulus at 20 degC, N/mm^2
    TPanel* Panel18;  // Fkorr: total minus own deflection at the worst point, mm
    TPanel* Panel20;  // fire-case deflection added for the read-out, mm
    TPanel* Panel24;  // permissible stress in the fire case, N/mm^2
    TPanel* Panel25;  // v max: the member's own deflection there, mm
    TPanel* Panel26;  // ZV max: the largest total deflection, mm
    TEdit* Edit2;     // utilisation ratio of the fire case

    // What the fire-case member check shows.
    TPanel *Panel1, *Panel3, *Panel4, *Panel6, *Panel7, *Panel9, *Panel11, *Panel12, *Panel16, *Panel17;
    TPanel *Panel19, *Panel21, *Panel22, *Panel23;
    TEdit* Edit1;     // "max d zul"
    TEdit* Edit3;     // "max d vorh"
    TStringGrid* StringGrid1;   // spans from row 2, columns 1 to 5
};

extern Tbrand* brand;
