#pragma once
// The horizontal force dialog.
#include "Forms.h"

class TEingabe01 : public TForm {
public:
    TEingabe01();
};

extern TEingabe01* Eingabe01;
