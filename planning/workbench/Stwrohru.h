#pragma once
// The pipe support spans.
#include "Forms.h"

class TSTWRohre : public TForm {
public:
    TSTWRohre();
};

extern TSTWRohre* STWRohre;
