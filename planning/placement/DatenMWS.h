#pragma once
// The mounting angle placement form.
#include "Forms.h"

class TEdit;
class TPanel;
class TSpeedButton;

class TStringGrid;

class TDatenmodul_MWS : public TForm {
public:
    TDatenmodul_MWS();

    TEdit* Edit1; // x of the element, mm
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TStringGrid* StringGrid1;

    void FormActivate(TObject* Sender);

    TEdit* Edit2;  // height, mm
    TEdit* Edit3T; // designation
    TPanel* Panel6; // component
    TSpeedButton* Lage; // Tag: orientation
    void LageClick(TObject* Sender);
};

extern TDatenmodul_MWS* Datenmodul_MWS;
