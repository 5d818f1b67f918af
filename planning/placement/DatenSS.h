#pragma once
// The support strut placement form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TSpeedButton;

class TDatenmodul_ST : public TForm {
public:
    TDatenmodul_ST();

    TSpeedButton* Lage; // Tag: orientation 0 to 3

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TEdit* Edit6; // designation
    TBitBtn* BitBtn1; // Übernehmen
    void LageClick(TObject* Sender);
};

extern TDatenmodul_ST* Datenmodul_ST;
