#pragma once
// The deformation components of the fire case.
#include "Forms.h"

class TPanel;

class Tverformung : public TForm {
public:
    Tverformung();

    // Deformation in the fire: elastic part, with the base factor, with the
    // full factor, and the elastic part of the first pass.
    TPanel *Panel7, *Panel8, *Panel11, *Panel14;
};

extern Tverformung* verformung;
