#pragma once
// The support bracket placement form.
#include "Forms.h"

class TEdit;

class TDatenmodul_SK : public TForm {
public:
    TDatenmodul_SK();

    TEdit* Edit1; // x of the bracket, mm

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_SK* Datenmodul_SK;
