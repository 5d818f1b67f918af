#pragma once
// The pipe placement dialog.
#include "Forms.h"

class TPanel;
class TTimer;

class TDatenmodulR : public TForm {
public:
    TDatenmodulR();

    TPanel* Panel5;
    TTimer* Timer1;

    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TDatenmodulR* DatenmodulR;
