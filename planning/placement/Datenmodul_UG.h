#pragma once
// The universal joint placement form.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TRadioButton;
class TSpeedButton;
class TTimer;
class TTrackBar;

class TDatenmodul_UG : public TForm {
public:
    TDatenmodul_UG();

    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TTimer* Timer1;
    TEdit* Edit1; // x of the joint, mm
    TEdit* curx;  // pointer x on the canvas, px (hidden)

    void FormClose(TObject* Sender, TCloseAction& Action);

    TEdit* Edit2;  // y of the joint, mm
    TEdit* Edit3T; // designation
    TEdit* Edit4;
    TEdit* Edit7;  // length, mm
    TRadioButton* RadioButton1; // connection M10
    TRadioButton* RadioButton2; // M12
    TRadioButton* RadioButton3; // M16
    TRadioButton* RadioButton4; // G1/2
    TRadioButton* RadioButton5; // G3/4
    TRadioButton* RadioButton6; // G1
    TRadioButton* RadioButton7;
    TTrackBar* TrackBar1; // angle of the joint, degrees (W11)
    TBitBtn* BitBtn1; // Übernehmen
    TBitBtn* BitBtn2; // Ändern
    TSpeedButton* Lage; // Tag: orientation
    void LageClick(TObject* Sender);
};

extern TDatenmodul_UG* Datenmodul_UG;
