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
    // The pictures of the report's title block.
    TImage* LLxx;       // default logo
    TImage* IM_Ovrik;   // logo of the customer edition
    TImage* u000L;      // default lettering

    // Draws the default lettering anew with the slogan in a report's language.
    void letter_slogan(const QString& slogan);
};

extern FormRef<Tkunden_logo> kunden_logo;
