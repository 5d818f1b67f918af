#pragma once
// The project working path.
#include "Forms.h"

class TLabel;

class Tpfadang : public TForm {
public:
    Tpfadang();

    TLabel* Label3;
};

extern Tpfadang* pfadang;
