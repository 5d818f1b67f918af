#pragma once
// Pipe-line data of the axial-compensator module.
#include "Forms.h"

class TDF_RL_Axial : public TForm {
public:
    TDF_RL_Axial();
};

extern TDF_RL_Axial* DF_RL_Axial;
