#pragma once
// The rectangular duct dialog.
#include "Forms.h"

class Trechteckkanal : public TForm {
public:
    Trechteckkanal();
};

extern Trechteckkanal* rechteckkanal;
