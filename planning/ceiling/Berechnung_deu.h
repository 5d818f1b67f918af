#pragma once
// Hidden calculation form of the ceiling and frame engines.
#include "Forms.h"

class TEdit;

class Tberechnung_DE : public TForm {
public:
    Tberechnung_DE();

    TEdit* EditE1;
    TEdit* EditE2;
    TEdit* EditE3;
    TEdit* TR_E1;
    TEdit* TR_E2;
    TEdit* TR_E3;
    // The engine's member: elastic modulus, weight, Iy and Wy.
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;
};

extern Tberechnung_DE* berechnung_DE;
