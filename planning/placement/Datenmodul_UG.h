#pragma once
// The universal joint placement form.
#include "Forms.h"

class TTimer;

class TDatenmodul_UG : public TForm {
public:
    TDatenmodul_UG();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TTimer* Timer1;

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_UG* Datenmodul_UG;
