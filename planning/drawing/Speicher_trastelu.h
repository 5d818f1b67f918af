#pragma once
// Hidden frame profile picture store.
#include "Forms.h"

class Tspeicher_Trastel : public TForm {
public:
    Tspeicher_Trastel();
};

extern Tspeicher_Trastel* speicher_Trastel;
