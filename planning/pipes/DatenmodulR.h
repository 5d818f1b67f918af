#pragma once
// The pipe placement dialog.
#include "Forms.h"

class TButton;
class TComboBox;
class TEdit;
class TPanel;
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
};

extern TDatenmodulR* DatenmodulR;
