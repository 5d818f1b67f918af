#pragma once
// Project header of the L-bend module.
#include "FixedPointHeader.h"

class TprojektLBogen1 : public TFixedPointHeader {
public:
    TprojektLBogen1();
};

extern FormRef<TprojektLBogen1> projektLBogen1;
