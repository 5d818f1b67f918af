#pragma once
// Hidden picture holder of the result diagram.
#include "Forms.h"

class TImage;

class Tspeicher_paint04 : public TForm {
public:
    Tspeicher_paint04();

    TImage* Image_PB04;  // drawing buffer of the result diagram
};

extern FormRef<Tspeicher_paint04> speicher_paint04;
