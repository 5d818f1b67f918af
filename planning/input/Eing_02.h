#pragma once
// The change dialog of a horizontal force.
#include "Eing_01.h"

class TEingabe02 : public TEingabe01 {
public:
    TEingabe02();

    TPanel* ansicht01;

    void BitBtn1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
};

extern FormRef<TEingabe02> Eingabe02;
