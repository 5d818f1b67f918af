#pragma once
// The frame part placement form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TSpeedButton;

class TdatenmodulTrastel : public TForm {
public:
    TdatenmodulTrastel();

    TBitBtn* BitBtn1; // Übernehmen
    TSpeedButton* Lage; // Tag: orientation 0 to 3
    TEdit* Edit2;       // y of the part, mm
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
};

extern TdatenmodulTrastel* datenmodulTrastel;
