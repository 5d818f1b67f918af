#pragma once
// Base of the bracket placement forms and the angle-bracket form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TSpeedButton;

class TDatenmodul_WK : public TForm {
public:
    TDatenmodul_WK();

    TEdit* Edit1; // x of the element, mm
    TSpeedButton* Lage; // Tag: orientation
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    void FormClose(TObject* Sender, TCloseAction& Action);

    TEdit* Edit2;  // y of the element, mm
    TEdit* Edit3T; // designation
    TBitBtn* BitBtn1; // Übernehmen
    TBitBtn* BitBtn2; // Ändern
    void LageClick(TObject* Sender);
};

extern TDatenmodul_WK* Datenmodul_WK;
