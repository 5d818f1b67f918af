#pragma once
// The special pipes.
#include "Forms.h"

class Tsonderrohre : public TForm {
public:
    Tsonderrohre();
};

extern Tsonderrohre* sonderrohre;
