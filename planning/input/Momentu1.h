#pragma once
// The moment dialog.
#include "Forms.h"

class Tmoment : public TForm {
public:
    Tmoment();
};

extern Tmoment* moment;
