#pragma once
// The variable hot-design temperature.
#include "Forms.h"

class TFWD_80_600 : public TForm {
public:
    TFWD_80_600();
};

extern TFWD_80_600* FWD_80_600;
