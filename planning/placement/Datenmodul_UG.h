#pragma once
// The universal joint placement form.
#include "Forms.h"

class TTimer;

class TDatenmodul_UG : public TForm {
public:
    TDatenmodul_UG();

    TTimer* Timer1;

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_UG* Datenmodul_UG;
