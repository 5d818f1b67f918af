#pragma once
// The wall move dialog.
#include "Forms.h"

class Twand : public TForm {
public:
    Twand();
};

extern Twand* wand;
