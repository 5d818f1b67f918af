#pragma once
// The editor form.
#include "Forms.h"

class Tzelmoredit : public TForm {
public:
    Tzelmoredit();
};

extern Tzelmoredit* zelmoredit;
