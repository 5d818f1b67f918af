#pragma once
// The mounting angle placement form.
#include "Forms.h"

class TEdit;

class TStringGrid;

class TDatenmodul_MWS : public TForm {
public:
    TDatenmodul_MWS();

    TEdit* Edit1; // x of the element, mm
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TStringGrid* StringGrid1;

    void FormActivate(TObject* Sender);
};

extern TDatenmodul_MWS* Datenmodul_MWS;
