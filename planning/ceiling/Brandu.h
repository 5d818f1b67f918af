#pragma once
// The fire-case results.
#include "Forms.h"

class Tbrand : public TForm {
public:
    Tbrand();
};

extern Tbrand* brand;
