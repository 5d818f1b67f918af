#pragma once
// Holds the logo and signature pictures placed on the printouts.
#include "Forms.h"

class TImage;
class TRadioGroup;

class Tkunden_logo : public TForm {
public:
    Tkunden_logo();

    TImage* Image1;        // logo
    TImage* Image2;        // signature
    TRadioGroup* RadioGroup1;  // the signature chosen; -1: none
};

extern Tkunden_logo* kunden_logo;
