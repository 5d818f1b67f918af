#pragma once
// The fire-case results.
#include "Forms.h"

class TPanel;

class Tbrand : public TForm {
public:
    Tbrand();

    // Deflection in the fire case: the difference between the largest total
    // deflection and the member's own there, the largest total deflection,
    // and the member's own deflection at it (mm).
    TPanel* Panel18;
    TPanel* Panel26;
    TPanel* Panel25;
};

extern Tbrand* brand;
