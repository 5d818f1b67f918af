#pragma once
// The frame cantilever bracket dialog.
#include "auswahlfensteru.h"

class TPanel;

class TDF_AK_TXX : public Tauswahlfenster {
public:
    TDF_AK_TXX();

    TPanel* ansicht;

    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

    TPanel* Panel10;  // Tag 1: change mode
    TPanel* Panel_BT; // designation
};

extern TDF_AK_TXX* DF_AK_TXX;
