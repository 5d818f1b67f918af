#pragma once
// Pipe-line data of the trestle module.
#include "Forms.h"

class TDF_RL_FPunkt : public TForm {
public:
    TDF_RL_FPunkt();
};

extern TDF_RL_FPunkt* DF_RL_FPunkt;
