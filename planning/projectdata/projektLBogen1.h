#pragma once
// Project header of the L-bend module.
#include "projektstatik.h"

class TprojektLBogen1 : public Tprojektstatik {
public:
    TprojektLBogen1();
};

extern TprojektLBogen1* projektLBogen1;
