#pragma once
// The rail cantilever change form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TSpeedButton;

class TDatenmodul_MS : public TForm {
public:
    TDatenmodul_MS();

    TEdit* Edit1; // x of the element, mm
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    void FormClose(TObject* Sender, TCloseAction& Action);

    TEdit* Edit2;  // y, mm
    TEdit* Edit3T; // designation
    TEdit* Edit6;  // length, mm
    TBitBtn* BitBtn1; // Übernehmen
    TBitBtn* BitBtn2; // Ändern
    TSpeedButton* Lage; // Tag: orientation
    void LageClick(TObject* Sender);
};

extern TDatenmodul_MS* Datenmodul_MS;
