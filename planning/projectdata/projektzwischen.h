#pragma once
// Intermediate store of a project header.
#include "Forms.h"

class Tprojektzwischen : public TForm {
public:
    Tprojektzwischen();
};

extern Tprojektzwischen* projektzwischen;
