#pragma once
// The support strut placement form.
#include "Forms.h"

class TDatenmodul_ST : public TForm {
public:
    TDatenmodul_ST();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
};

extern TDatenmodul_ST* Datenmodul_ST;
