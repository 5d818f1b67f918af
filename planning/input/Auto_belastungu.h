#pragma once
// The load list and the automatic load correction.
#include "Forms.h"

class TButton;

class Tauto_belastung : public TForm {
public:
    Tauto_belastung();

    TButton* Button4;

    void Button4Click(TObject* Sender);
};

extern Tauto_belastung* auto_belastung;
