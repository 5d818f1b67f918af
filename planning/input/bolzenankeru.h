#pragma once
// The anchor connection dialog.
#include "auswahlfensteru.h"

class Tbolzenanker : public Tauswahlfenster {
public:
    Tbolzenanker();

    void FormActivate(TObject* Sender);
    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
};

extern Tbolzenanker* bolzenanker;
