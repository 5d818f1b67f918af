#pragma once
// Pipe-line data of the trestle module: four series.
#include "DF_RL_LBogenu.h"

class TDF_RL_FPunkt : public TDF_RL_LBogen {
public:
    TDF_RL_FPunkt();
};

extern TDF_RL_FPunkt* DF_RL_FPunkt;
