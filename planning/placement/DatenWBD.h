#pragma once
// The wall and ceiling holder placement form.
#include "Forms.h"

class TEdit;

class TDatenmodul_WBD : public TForm {
public:
    TDatenmodul_WBD();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TEdit* Edit1;
    TEdit* Edit2;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodul_WBD* Datenmodul_WBD;
