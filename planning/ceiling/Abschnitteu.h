#pragma once
// The section deflection view.
#include "Forms.h"

class Tabschnitte : public TForm {
public:
    Tabschnitte();
};

extern Tabschnitte* abschnitte;
