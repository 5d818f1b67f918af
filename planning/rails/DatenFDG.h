#pragma once
// The user-defined support.
#include "Forms.h"

class TDatenmodul_FDG : public TForm {
public:
    TDatenmodul_FDG();
};

extern TDatenmodul_FDG* Datenmodul_FDG;
