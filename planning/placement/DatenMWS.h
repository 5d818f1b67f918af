#pragma once
// The mounting angle placement form.
#include "Forms.h"

class TStringGrid;

class TDatenmodul_MWS : public TForm {
public:
    TDatenmodul_MWS();

    TStringGrid* StringGrid1;

    void FormActivate(TObject* Sender);
};

extern TDatenmodul_MWS* Datenmodul_MWS;
