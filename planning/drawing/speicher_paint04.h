#pragma once
// Hidden picture holder of the result diagram.
#include "Forms.h"

class Tspeicher_paint04 : public TForm {
public:
    Tspeicher_paint04();
};

extern Tspeicher_paint04* speicher_paint04;
