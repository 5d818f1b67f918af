#pragma once
// The wall and ceiling holder placement form: a holder carrying the end of
// the rail at a wall, at the ceiling or on the floor, with the loads of the
// chosen load direction.
#include "Forms.h"

class TBitBtn;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;

class TDatenmodul_WBD : public TForm {
public:
    TDatenmodul_WBD();

    TPanel* Panel1;
    TSpeedButton* Lage;          // Tag: orientation code 0..3
    TSpeedButton* SpeedButton1;
    TLabel* Label16;
    TEdit* Edit6;                // free designation (Text01)
    TSpeedButton* SpeedButton2;  // variant buttons; only the first is in use
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TPanel* ansicht;             // Tag: first activation done
    TDBGrid* DBGrid1;
    TPanel* Panel7;              // the rail the holders are chosen for
    TImage* Image1;
    TBitBtn* BitBtn1;            // Übernehmen
    TSpeedButton* NQVLage;       // Tag: load direction 0 normal, 1 cross, 2 cross-vertical
    TLabel* Label1;
    TEdit* Edit1;                // x, mm
    TEdit* Edit2;                // y, mm
    TStatusBar* StatusBar1;

    void LageClick(TObject* Sender);
    void NQVLageClick(TObject* Sender);
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

// The edits and canvas cursor of the holder's orientation.
void apply_holder_orientation();

extern FormRef<TDatenmodul_WBD> Datenmodul_WBD;
