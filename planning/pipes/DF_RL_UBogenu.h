#pragma once
// Pipe-line data of the U-bend module: the L-bend dialog's layout.
#include "DF_RL_LBogenu.h"

class TDF_RL_UBogen : public TDF_RL_LBogen {
public:
    TDF_RL_UBogen();
};

extern TDF_RL_UBogen* DF_RL_UBogen;
