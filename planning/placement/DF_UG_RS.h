#pragma once
// The strut between universal joints.
#include "Forms.h"

class TDF_UG_RS : public TForm {
public:
    TDF_UG_RS();
};

extern TDF_UG_RS* DF_UG_RS;
