#pragma once
// The sender choice: copies the chosen branch's address block into the
// print options (Tag 0) or into the sender field of the header form whose
// code the caller put into Tag (1 statics ... 5 trestle).
#include "Forms.h"

class TButton;
class TRadioGroup;

class TAnschrift : public TForm {
public:
    TAnschrift();

    TRadioGroup* RadioGroup1;
    TButton* Button1;

    void FormActivate(TObject* Sender);
    void Button1Click(TObject* Sender);
};

extern FormRef<TAnschrift> Anschrift;
