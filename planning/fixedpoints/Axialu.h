#pragma once
// The axial-compensator module.
#include "Forms.h"

class TPanel;

class TAxial : public TForm {
public:
    TAxial();

    TPanel* Panel7;
    TPanel* Panel8;
    TPanel* Panel2;
    TPanel* Panel22;
    TPanel* Panel9;
};

extern TAxial* Axial;
