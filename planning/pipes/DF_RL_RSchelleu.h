#pragma once
// Pipe-line data of the pipe clamp construction.
#include "Forms.h"

class TDF_RL_RSchelle : public TForm {
public:
    TDF_RL_RSchelle();
};

extern TDF_RL_RSchelle* DF_RL_RSchelle;
