#pragma once
// Project header of the trestle module.
#include "projektstatik.h"

class TprojektFP1 : public Tprojektstatik {
public:
    TprojektFP1();
};

extern TprojektFP1* projektFP1;
