#pragma once
// Pipe-line data of the axial-compensator module: six series.
#include "DF_RL_LBogenu.h"

class TDF_RL_Axial : public TDF_RL_LBogen {
public:
    TDF_RL_Axial();
};

extern TDF_RL_Axial* DF_RL_Axial;
