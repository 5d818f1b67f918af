#pragma once
// The frame part placement form.
#include "Forms.h"

class TdatenmodulTrastel : public TForm {
public:
    TdatenmodulTrastel();
};

extern TdatenmodulTrastel* datenmodulTrastel;
