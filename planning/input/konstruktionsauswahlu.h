#pragma once
// Hidden form whose pressed button is the current construction kind.
#include "Forms.h"

class TSpeedButton;

class Tkonstruktionsauswahl : public TForm {
public:
    Tkonstruktionsauswahl();

    TSpeedButton* SP_LW;
    TSpeedButton* SP_LRW;
    TSpeedButton* SP_DE;
    TSpeedButton* SP_DEFB;
    TSpeedButton* SP_FB;
    TSpeedButton* SP_DE_AN;
    TSpeedButton* SP_UP_FB;
    TSpeedButton* SP_UP_DE;
    TSpeedButton* SP_RS_DE;
};

extern Tkonstruktionsauswahl* konstruktionsauswahl;
