#pragma once
// The support strut placement form.
#include "Forms.h"

class TDatenmodul_ST : public TForm {
public:
    TDatenmodul_ST();
};

extern TDatenmodul_ST* Datenmodul_ST;
