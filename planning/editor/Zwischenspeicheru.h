#pragma once
// Off-screen picture window of the editor: Image1 is the report picture of
// the construction (660 x 780 pixels times the print factor).
#include "Forms.h"

class TImage;

class Tzwspeicher : public TForm {
public:
    Tzwspeicher();

    TImage* Image1;
};

extern FormRef<Tzwspeicher> zwspeicher;
