#pragma once
// The hidden clipboard of the project headers: ">>Zwischenspeicher" of any
// header form writes into it, "<<Zwischenspeicher" reads from it. Its memos
// MemoX and MemoX1 are the project book's line buffers.
#include "projektstatik.h"

class Tprojektzwischen : public Tprojektstatik {
public:
    Tprojektzwischen();

    TMemo* MemoX1;
};

extern FormRef<Tprojektzwischen> projektzwischen;
