#pragma once
// The L-bend module.
#include "Forms.h"

class TPanel;

class TLBogen : public TForm {
public:
    TLBogen();

    TPanel* Panel7;
    TPanel* Panel9;
    TPanel* Panel2;
};

extern TLBogen* LBogen;
