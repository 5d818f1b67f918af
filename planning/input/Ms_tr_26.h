#pragma once
// The U-channel dialog (DIN 1026): the I-profile dialog with its own caption.
#include "Ms_tr_251.h"

class Ttraeger1026 : public Ttraeger10251 {
public:
    Ttraeger1026();
};

extern FormRef<Ttraeger1026> traeger1026;
