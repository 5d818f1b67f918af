#pragma once
// The bearing dialog.
#include "Forms.h"

class TLager : public TForm {
public:
    TLager();
};

extern TLager* Lager;
