#pragma once
// Holds the legal notice printed in the user manual.
#include "Forms.h"

class TMemo;

class Thandbuch : public TForm {
public:
    Thandbuch();

    TMemo* Memo1;

    // The notice as the manual prints it: in the manual's language.
    QString notice() const;
};

extern FormRef<Thandbuch> handbuch;
