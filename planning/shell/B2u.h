#pragma once
// Second banner window.
#include "B1u.h"

class TB2 : public TB1 {
public:
    TB2();
};

extern FormRef<TB2> B2;
