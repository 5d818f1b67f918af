#pragma once
// The print and sender options: the sender lines that the project headers
// and printouts carry, saved as the sender template, and the print switches
// stored in the one row of the working database's table "einstellung".
#include "Forms.h"

#include <vector>

class TButton;
class TCheckBox;
class TGroupBox;
class TMemo;
class TPanel;
class TRadioButton;
class TSpeedButton;
class TTimer;

class Tdruckoption : public TForm {
public:
    Tdruckoption();

    TPanel* Panel2;  // top bar
    TSpeedButton* SpeedButton1;  // logo switch of one address entry
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TButton* Button1;
    TMemo* Memo2;
    TGroupBox* GroupBox1;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5;
    TCheckBox* CheckBox6;  // print the project remarks
    TCheckBox* CheckBox7;  // print the calculation remarks
    TCheckBox* CheckBox8;
    TCheckBox* CheckBoxBerechnen;  // recalculate before every report
    TCheckBox* CheckBox9;
    TCheckBox* CheckBox10;
    TPanel* Panel1;  // bottom bar
    TSpeedButton* SpeedButton3;  // close without saving
    TSpeedButton* SpeedButton2;  // save and close
    TPanel* Panel8;
    TPanel* Panel9;
    TTimer* Timer1;

    void Timer1Timer(TObject* Sender);
    void FormActivate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);

    // The stored switches in field order Z3 to Z11.
    std::vector<TCheckBox*> stored_switches() const;
    // Saves the sender lines, then the switches; true when both are stored.
    // On a failure a message tells why and nothing stored has changed.
    bool save();

private:
    bool glyphsDrawn_ = false;
};

extern FormRef<Tdruckoption> druckoption;
