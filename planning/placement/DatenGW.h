#pragma once
// The threaded rod placement form.
#include "DatenWK.h"

class TDatenmodul_GW : public TDatenmodul_WK {
public:
    TDatenmodul_GW();

    TEdit* curx; // pointer x on the canvas, px (hidden)

    TEdit* Edit8; // rod length, mm
};

extern TDatenmodul_GW* Datenmodul_GW;
