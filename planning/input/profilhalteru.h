#pragma once
// The profile holder dialog.
#include "Forms.h"

class Tprofilhalter : public TForm {
public:
    Tprofilhalter();
};

extern Tprofilhalter* profilhalter;
