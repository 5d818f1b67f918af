#pragma once
// The I-profile dialog.
#include "Forms.h"

class Ttraeger10251 : public TForm {
public:
    Ttraeger10251();
};

extern Ttraeger10251* traeger10251;
