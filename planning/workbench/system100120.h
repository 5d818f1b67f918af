#pragma once
// The steel-beam element form.
#include "Forms.h"

class TPanel;

class Tsystem100120 : public TForm {
public:
    Tsystem100120();

    TPanel* Panel5;
};

extern Tsystem100120* system100120;
