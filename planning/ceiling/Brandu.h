#pragma once
// The fire-case results.
#include "Forms.h"

class TEdit;
class TPanel;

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
};

extern Tbrand* brand;
