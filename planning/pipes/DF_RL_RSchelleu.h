#pragma once
// Pipe-line data of the pipe clamp construction.
#include "Forms.h"

class TComboBox;
class TPanel;
class TStringGrid;
class TRadioGroup;
class TSpeedButton;

class TDF_RL_RSchelle : public TForm {
public:
    TDF_RL_RSchelle();

    TSpeedButton* SpeedButton1;  // Tag: filling, 0 water, 1 gas, other medium
    TSpeedButton* SpeedButton2;  // Tag 1: insulated
    TRadioGroup* RadioGroup1;    // insulation thickness in per cent (0) or mm (1)
    TComboBox* ComboBox2;        // insulation thickness
    TComboBox* ComboBox4;        // insulation material
    TComboBox* ComboBox5;        // jacket
    TStringGrid* StringGrid1;    // the pipes; column 4 outer diameter, 5 wall thickness, mm
    TPanel* Panel9;              // mass of the chosen pipe per metre, kg/m
};

extern TDF_RL_RSchelle* DF_RL_RSchelle;
