#pragma once
// The rail cantilever change form.
#include "Forms.h"

class TEdit;

class TDatenmodul_MS : public TForm {
public:
    TDatenmodul_MS();

    TEdit* Edit1; // x of the element, mm
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_MS* Datenmodul_MS;
