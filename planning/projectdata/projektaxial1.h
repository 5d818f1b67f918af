#pragma once
// Project header of the axial-compensator module.
#include "FixedPointHeader.h"

class Tprojektaxial1 : public TFixedPointHeader {
public:
    Tprojektaxial1();
};

extern FormRef<Tprojektaxial1> projektaxial1;
