#pragma once
// The utilisation view of frame profiles and connections.
#include "Forms.h"

class Tauslastung_trastel : public TForm {
public:
    Tauslastung_trastel();
};

extern Tauslastung_trastel* auslastung_trastel;
