#pragma once
// The ceiling suspension generator.
#include "Forms.h"

class TDE_gew_ms : public TForm {
public:
    TDE_gew_ms();
};

extern TDE_gew_ms* DE_gew_ms;
