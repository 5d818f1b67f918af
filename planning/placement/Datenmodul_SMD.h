#pragma once
// The support element placement form.
#include "Forms.h"

class TBitBtn;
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

    TEdit* Edit2;  // y of the element, mm
    TEdit* Edit3T; // designation
    TEdit* Edit8;  // length, mm
    TBitBtn* BitBtn1; // Übernehmen
    TBitBtn* BitBtn2; // Ändern
    void LageClick(TObject* Sender);
};

extern TDatenmodul_SMD* Datenmodul_SMD;
