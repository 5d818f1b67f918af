#pragma once
// Project header of the trestle module.
#include "FixedPointHeader.h"

class TprojektFP1 : public TFixedPointHeader {
public:
    TprojektFP1();
};

extern FormRef<TprojektFP1> projektFP1;
