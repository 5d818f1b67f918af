#pragma once
// The manufacturer's beam profiles.
#include "auswahlfensteru.h"

class TDF_Zelmor_Traeger : public Tauswahlfenster {
public:
    TDF_Zelmor_Traeger();

    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
};

extern TDF_Zelmor_Traeger* DF_Zelmor_Traeger;
