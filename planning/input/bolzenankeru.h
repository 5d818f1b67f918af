#pragma once
// The anchor connection dialog.
#include "auswahlfensteru.h"

class TCheckBox;
class TPanel;

class Tbolzenanker : public Tauswahlfenster {
public:
    Tbolzenanker();

    TPanel* Panel19;     // its Tag: -1 new anchor, n >= 0 the record to change
    TPanel* Panel17;     // "Koordinate x"
    TCheckBox* CheckBox1;

    void FormActivate(TObject* Sender);
    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern FormRef<Tbolzenanker> bolzenanker;
