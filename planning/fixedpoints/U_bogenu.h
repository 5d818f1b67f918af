#pragma once
// The U-bend module.
#include "Forms.h"

class TPanel;

class TUBogen : public TForm {
public:
    TUBogen();

    TPanel* Panel7;
    TPanel* Panel8;
    TPanel* Panel2;
};

extern TUBogen* UBogen;
