#pragma once
// The component load view.
#include "Forms.h"

class TBT_berechnung : public TForm {
public:
    TBT_berechnung();
};

extern TBT_berechnung* BT_berechnung;
