#pragma once
// The frame profile placement form.
#include "Forms.h"

class TDatenmodul_TPTXX : public TForm {
public:
    TDatenmodul_TPTXX();
};

extern TDatenmodul_TPTXX* Datenmodul_TPTXX;
