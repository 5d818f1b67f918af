#pragma once
// The frame part placement form.
#include "Forms.h"

class TBitBtn;

class TdatenmodulTrastel : public TForm {
public:
    TdatenmodulTrastel();

    TBitBtn* BitBtn1; // Übernehmen
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
};

extern TdatenmodulTrastel* datenmodulTrastel;
