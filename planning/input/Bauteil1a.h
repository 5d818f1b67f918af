#pragma once
// The force dialog of the components.
#include "Forms.h"

class TBauteil1a : public TForm {
public:
    TBauteil1a();
};

extern FormRef<TBauteil1a> Bauteil1a;
