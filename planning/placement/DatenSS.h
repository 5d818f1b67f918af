#pragma once
// The support strut placement form: a strut between a wall and the member,
// below or above it, at the position its orientation gives. A change runs
// through the form's Tag (the ID of the row under change).
#include "Forms.h"

class TBitBtn;
class TDBEdit;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;

class TDatenmodul_ST : public TForm {
public:
    TDatenmodul_ST();

    TPanel* Panel1;
    TSpeedButton* Lage; // Tag: orientation 0 to 3
    TSpeedButton* SpeedButton1;
    TPanel* Panel4;     // "Bezeichnung"
    TEdit* Edit6;       // free designation (Text01)
    TPanel* ansicht;    // Tag: first activation done
    TDBGrid* DBGrid1;
    TImage* Image1;
    TBitBtn* BitBtn1;   // Übernehmen
    TPanel* Panel3;
    TLabel* Label1;
    TEdit* Edit1;       // x, mm
    TEdit* Edit2;       // y, mm
    TDBEdit* DBEdit1a;  // the strut of the current catalogue row
    TStatusBar* StatusBar1;

    void LageClick(TObject* Sender);
    void DBEdit1aChange(TObject* Sender);
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void StatusBar1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
};

extern FormRef<TDatenmodul_ST> Datenmodul_ST;
