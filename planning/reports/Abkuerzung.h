#pragma once
// The glossary window.
#include "Forms.h"

class Tetc : public TForm {
public:
    Tetc();
};

extern Tetc* etc;
