#pragma once
// The support bracket placement form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TSpeedButton;

class TDatenmodul_SK : public TForm {
public:
    TDatenmodul_SK();

    TEdit* Edit1; // x of the bracket, mm

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    void FormClose(TObject* Sender, TCloseAction& Action);

    TEdit* Edit2;  // y of the bracket, mm
    TEdit* Edit3T; // designation
    TEdit* Edit7;  // length, mm
    TBitBtn* BitBtn1; // Übernehmen
    TBitBtn* BitBtn2; // Ändern
    TSpeedButton* Lage; // Tag: orientation
    void LageClick(TObject* Sender);
};

extern TDatenmodul_SK* Datenmodul_SK;
