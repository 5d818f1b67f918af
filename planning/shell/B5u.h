#pragma once
// Fifth banner window; the end of its fade lets the start-up go on.
#include "B1u.h"

class TB5 : public TB1 {
public:
    TB5();

    // The fade-in; its end lets the start window finish the start-up.
    void Timer1Timer(TObject* Sender);
};

extern FormRef<TB5> B5;
