#pragma once
// The deformation components of the fire case.
#include "Forms.h"

class Tverformung : public TForm {
public:
    Tverformung();
};

extern Tverformung* verformung;
