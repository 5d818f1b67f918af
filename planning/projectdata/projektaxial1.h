#pragma once
// Project header of the axial-compensator module.
#include "projektstatik.h"

class Tprojektaxial1 : public Tprojektstatik {
public:
    Tprojektaxial1();
};

extern Tprojektaxial1* projektaxial1;
