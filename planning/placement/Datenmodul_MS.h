#pragma once
// The rail cantilever change form.
#include "Forms.h"

class TDatenmodul_MS : public TForm {
public:
    TDatenmodul_MS();

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_MS* Datenmodul_MS;
