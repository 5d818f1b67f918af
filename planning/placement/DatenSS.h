#pragma once
// The support strut placement form.
#include "Forms.h"

class TSpeedButton;

class TDatenmodul_ST : public TForm {
public:
    TDatenmodul_ST();

    TSpeedButton* Lage; // Tag: orientation 0 to 3

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
};

extern TDatenmodul_ST* Datenmodul_ST;
