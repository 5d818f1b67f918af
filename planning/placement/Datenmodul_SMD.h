#pragma once
// The support element placement form.
#include "Forms.h"

class TEdit;
class TSpeedButton;

class TDatenmodul_SMD : public TForm {
public:
    TDatenmodul_SMD();

    TEdit* Edit1; // x of the element, mm
    TEdit* curx;  // pointer x on the canvas, px (hidden)
    TSpeedButton* Lage; // Tag: orientation
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_SMD* Datenmodul_SMD;
