#pragma once
// The cantilever bracket placement form.
#include "Forms.h"

class TPanel;

class TDatenmodul_AK : public TForm {
public:
    TDatenmodul_AK();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TPanel* archiv;
    TPanel* Panel8;

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_AK* Datenmodul_AK;
