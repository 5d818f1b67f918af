#pragma once
// Pipe-line data of the U-bend module.
#include "Forms.h"

class TDF_RL_UBogen : public TForm {
public:
    TDF_RL_UBogen();
};

extern TDF_RL_UBogen* DF_RL_UBogen;
