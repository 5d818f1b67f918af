#pragma once
// Fourth banner window.
#include "B1u.h"

class TB4 : public TB1 {
public:
    TB4();
};

extern FormRef<TB4> B4;
