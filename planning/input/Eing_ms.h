#pragma once
// Asks for one length in mm.
#include "Forms.h"

class TEingMS : public TForm {
public:
    TEingMS();
};

extern TEingMS* EingMS;
