#pragma once
// The parts list of a frame construction.
#include "Forms.h"

class TPU_DE_ST : public TForm {
public:
    TPU_DE_ST();
};

extern TPU_DE_ST* PU_DE_ST;
