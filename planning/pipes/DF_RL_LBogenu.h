#pragma once
// Pipe-line data of the L-bend module.
#include "Forms.h"

class TDF_RL_LBogen : public TForm {
public:
    TDF_RL_LBogen();
};

extern TDF_RL_LBogen* DF_RL_LBogen;
