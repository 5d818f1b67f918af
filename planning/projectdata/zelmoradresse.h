#pragma once
// The eighteen sender address blocks.
#include "Forms.h"

class Tzelmoradresse : public TForm {
public:
    Tzelmoradresse();
};

extern Tzelmoradresse* zelmoradresse;
