#pragma once
// Holds the legal notice printed in the user manual.
#include "Forms.h"

class TMemo;

class Thandbuch : public TForm {
public:
    Thandbuch();

    TMemo* Memo1;
};

extern FormRef<Thandbuch> handbuch;
