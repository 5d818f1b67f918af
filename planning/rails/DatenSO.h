#pragma once
// Special beams from the user's list.
#include "Forms.h"

class TDatenmodul_So : public TForm {
public:
    TDatenmodul_So();
};

extern TDatenmodul_So* Datenmodul_So;
