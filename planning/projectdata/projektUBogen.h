#pragma once
// Project header of the U-bend module.
#include "FixedPointHeader.h"

class TprojektUBogen : public TFixedPointHeader {
public:
    TprojektUBogen();
};

extern FormRef<TprojektUBogen> projektUBogen;
