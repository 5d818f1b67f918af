#pragma once
// The frame profile placement form.
#include "Forms.h"

class TDatenmodul_TPTXX : public TForm {
public:
    TDatenmodul_TPTXX();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
};

extern TDatenmodul_TPTXX* Datenmodul_TPTXX;
