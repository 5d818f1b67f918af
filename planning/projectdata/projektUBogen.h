#pragma once
// Project header of the U-bend module.
#include "projektstatik.h"

class TprojektUBogen : public Tprojektstatik {
public:
    TprojektUBogen();
};

extern TprojektUBogen* projektUBogen;
