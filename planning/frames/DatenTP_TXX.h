#pragma once
// The frame profile placement form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TPanel;
class TSpeedButton;

class TDatenmodul_TPTXX : public TForm {
public:
    TDatenmodul_TPTXX();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TBitBtn* BitBtn1; // Übernehmen; Tag 1: change mode
    TBitBtn* BitBtn2; // Tag: record to overwrite
    TPanel* Panel1;   // Tag: a length handed over, mm
    TEdit* Edit1;     // x, mm
    TEdit* Edit2;     // y, mm
    TEdit* Edit6;     // length, mm
    TSpeedButton* Lage; // Tag: orientation
    void LageClick(TObject* Sender);
};

extern TDatenmodul_TPTXX* Datenmodul_TPTXX;
