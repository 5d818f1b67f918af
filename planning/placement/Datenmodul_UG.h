#pragma once
// The universal joint placement form.
#include "Forms.h"

class TEdit;
class TTimer;

class TDatenmodul_UG : public TForm {
public:
    TDatenmodul_UG();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TTimer* Timer1;
    TEdit* Edit1; // x of the joint, mm
    TEdit* curx;  // pointer x on the canvas, px (hidden)

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_UG* Datenmodul_UG;
