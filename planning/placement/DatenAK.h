#pragma once
// The cantilever bracket placement form. A change runs through the form's
// Tag (the ID of the row under change).
#include "Forms.h"

class TBitBtn;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;

class TDatenmodul_AK : public TForm {
public:
    TDatenmodul_AK();

    TPanel* Panel1;
    TSpeedButton* Lage;         // Tag: orientation 0..3
    TSpeedButton* SpeedButton1;
    TLabel* Label16;
    TEdit* Edit6;               // free designation (Text01)
    TSpeedButton* SpeedButton2; // coating "gvz"
    TSpeedButton* SpeedButton5; // hot-dip galvanised
    TSpeedButton* SpeedButton6; // "V4A"
    TSpeedButton* SpeedButton7; // "Alle"
    TPanel* ansicht;            // Tag: first activation done
    TDBGrid* DBGrid1;
    TPanel* archiv;             // Tag: 0 current catalogue, 1 archive
    TImage* Image1;
    TBitBtn* BitBtn1;           // Übernehmen
    TSpeedButton* NQVLage;  // picture label: the bracket on the wall or hung; no action
    TLabel* Label1;
    TEdit* Edit1;               // x, mm
    TEdit* Edit2;               // y, mm
    TPanel* Panel4;
    TPanel* Panel8;             // catalogue generation "08" or "07"

    void LageClick(TObject* Sender);
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void DBGrid1CellClick(TObject* Sender);
};

// The coordinates and canvas cursor of the form's orientation.
void apply_bracket_orientation();

extern FormRef<TDatenmodul_AK> Datenmodul_AK;
