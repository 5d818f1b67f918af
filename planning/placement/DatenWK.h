#pragma once
// Base of the bracket placement forms and the angle-bracket form.
#include "Forms.h"

class TDatenmodul_WK : public TForm {
public:
    TDatenmodul_WK();

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_WK* Datenmodul_WK;
