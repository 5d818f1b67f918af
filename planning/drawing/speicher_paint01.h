#pragma once
// Hidden picture holder of the drawings.
#include "Forms.h"

class Tspeicher_paint01 : public TForm {
public:
    Tspeicher_paint01();
};

extern Tspeicher_paint01* speicher_paint01;
