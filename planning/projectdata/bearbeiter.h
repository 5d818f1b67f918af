#pragma once
// The editor entry.
#include "Forms.h"

class Tbearbeiter : public TForm {
public:
    Tbearbeiter();
};

extern Tbearbeiter* bearbeiter;
