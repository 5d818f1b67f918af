#pragma once
// The cantilever bracket placement form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TPanel;
class TSpeedButton;

class TDatenmodul_AK : public TForm {
public:
    TDatenmodul_AK();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TPanel* archiv;
    TPanel* Panel8;

    void FormClose(TObject* Sender, TCloseAction& Action);

    TEdit* Edit1; // x, mm
    TEdit* Edit2; // y, mm
    TEdit* Edit6; // designation
    TBitBtn* BitBtn1; // Übernehmen
    TSpeedButton* Lage; // Tag: orientation
    void LageClick(TObject* Sender);
};

extern TDatenmodul_AK* Datenmodul_AK;
