#pragma once
// The anchor overview.
#include "Forms.h"

class TDuebel : public TForm {
public:
    TDuebel();
};

extern TDuebel* Duebel;
