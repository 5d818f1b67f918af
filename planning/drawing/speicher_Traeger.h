#pragma once
// Hidden picture holder of the beam profiles.
#include "Forms.h"

class Tspeicher_Traeger : public TForm {
public:
    Tspeicher_Traeger();
};

extern Tspeicher_Traeger* speicher_Traeger;
