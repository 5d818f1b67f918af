#pragma once
// The trestle fixed-point module.
#include "Forms.h"

class TPanel;

class TFestp_01 : public TForm {
public:
    TFestp_01();

    TPanel* Panel9;
    TPanel* Panel14;
    TPanel* Panel15;
    TPanel* Panel55;
};

extern TFestp_01* Festp_01;
