#pragma once
// The support element placement form.
#include "Forms.h"

class TDatenmodul_SMD : public TForm {
public:
    TDatenmodul_SMD();

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_SMD* Datenmodul_SMD;
