#pragma once
// Banner window faded in by the start window.
#include "Forms.h"

class TImage;
class TTimer;

class TB1 : public TForm {
public:
    TB1();

    TImage* Image6;
    TTimer* Timer1;

    void Timer1Timer(TObject* Sender);
};

extern FormRef<TB1> B1;
