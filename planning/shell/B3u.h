#pragma once
// Third banner window.
#include "B1u.h"

class TB3 : public TB1 {
public:
    TB3();
};

extern FormRef<TB3> B3;
