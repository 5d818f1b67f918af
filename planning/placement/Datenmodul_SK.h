#pragma once
// The support bracket placement form.
#include "Forms.h"

class TDatenmodul_SK : public TForm {
public:
    TDatenmodul_SK();

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_SK* Datenmodul_SK;
