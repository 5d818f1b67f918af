#pragma once
// The sender address choice.
#include "Forms.h"

class TButton;
class TRadioGroup;

class TAnschrift : public TForm {
public:
    TAnschrift();

    TRadioGroup* RadioGroup1;
    TButton* Button1;

    void Button1Click(TObject* Sender);
};

extern TAnschrift* Anschrift;
