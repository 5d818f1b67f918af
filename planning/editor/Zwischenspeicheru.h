#pragma once
// Off-screen picture window of the editor.
#include "Forms.h"

class Tzwspeicher : public TForm {
public:
    Tzwspeicher();
};

extern Tzwspeicher* zwspeicher;
