#pragma once
// The distributed load dialog.
#include "Forms.h"

class Tqbelastung : public TForm {
public:
    Tqbelastung();
};

extern Tqbelastung* qbelastung;
