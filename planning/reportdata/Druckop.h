#pragma once
// The print and sender options.
#include "Forms.h"

class TButton;
class TCheckBox;
class TMemo;
class TRadioButton;
class TSpeedButton;

class Tdruckoption : public TForm {
public:
    Tdruckoption();

    TMemo* Memo2;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TCheckBox* CheckBox6;
    TCheckBox* CheckBox7;
    TButton* Button1;

    void SpeedButton2Click(TObject* Sender);
    void Button1Click(TObject* Sender);
};

extern Tdruckoption* druckoption;
