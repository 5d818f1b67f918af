#pragma once
// The pipe placement dialog.
#include "Forms.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TStringGrid;
class TTimer;

class TDatenmodulR : public TForm {
public:
    TDatenmodulR();

    TEdit* Edit1;             // x of the pipe, mm
    TButton* Button1;         // Übernehmen
    TStringGrid* StringGrid1; // pipes of the chosen series
    TComboBox* ComboBox1;     // pipe series
    TSpeedButton* Lage;       // Tag: orientation 0 to 3
    // "Übernehmen": takes the pipe over into the construction.
    void Button1Click(TObject* Sender);

    TPanel* Panel5;
    TTimer* Timer1;

    void FormClose(TObject* Sender, TCloseAction& Action);

    TEdit* Edit3;  // support span, mm
    TEdit* Edit4;  // medium density
    TEdit* Edit6;  // y of the pipe, mm
    TEdit* Edit9;  // designation
    TPanel* Panel7a; // pipe size
    TComboBox* ComboBox3;
    TComboBox* ComboBox4;
    TComboBox* ComboBox5;
    TComboBox* ComboBox6; // insulation thickness
    TSpeedButton* SpeedButton1; // medium; Tag 0 water, 1 gas, 2 other
    TSpeedButton* SpeedButton2; // Tag 1 insulated
    TSpeedButton* SpeedButton5; // sprinkler standard VdS
    TSpeedButton* SpeedButton6; // sprinkler standard FM
    TRadioGroup* RadioGroup1; // insulation thickness in percent or in mm
    TLabel* Label11;
    TButton* Button2; // Ändern
    TPaintBox* PaintBox1;
    void LageClick(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
};

extern TDatenmodulR* DatenmodulR;
