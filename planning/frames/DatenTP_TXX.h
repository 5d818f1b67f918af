#pragma once
// The frame profile placement form: one beam profile of the frame system
// as a single member ("STF") of the construction, with its section values
// and the picture of its cross-section as it will be carried.
#include "Forms.h"

class TBitBtn;
class TDBEdit;
class TDBGrid;
class TEdit;
class TImage;
class TPanel;
class TSpeedButton;
class TStatusBar;

class TDatenmodul_TPTXX : public TForm {
public:
    TDatenmodul_TPTXX();

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender);
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
    void LageClick(TObject* Sender);
    // A change: "Lage" shows the orientation of the stored row on the
    // current profile (W02 and the carried section height XL2, mm).
    void show_stored_orientation(double W02, double XL2);
    // The current catalogue row changed: orientation back to the strong
    // axis; the second orientation button only for the unsymmetric profiles.
    void DBEdit4Change(TObject* Sender);
    // A new length: the editor draws the profile that follows the pointer anew.
    void Edit6Change(TObject* Sender);
    // The pointer over the window: the profile that followed it over the
    // drawing goes, and is drawn anew when it comes back.
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void open_profiles(bool opening);

    TBitBtn* BitBtn1;   // Übernehmen; Tag 1: change mode
    TBitBtn* BitBtn2;   // hidden; Tag: record to overwrite
    qint64 changeId = 0;  // ID of the row being changed, 0 for none
    TPanel* Panel1;     // Tag: a length handed over, mm
    TPanel* ansicht;    // Tag 1: placed once
    TPanel* Panel36;    // "Bezeichnung"
    TPanel* Panel7;     // "Koordinate"
    TPanel* Panel18;    // "L  ="
    TPanel* Panel34;    // hidden: holds the article number
    TEdit* Edit1;       // x, mm
    TEdit* Edit2;       // y, mm, shown only: the construction kind gives it
    TEdit* Edit6;       // length, mm
    TEdit* Edit7;       // designation
    TSpeedButton* Lage; // Tag: 0 strong axis, 1 weak axis
    TSpeedButton* SpeedButton1;
    TDBGrid* DBGrid1;
    TDBEdit* DBEdit4;   // article number of the current catalogue row
    TEdit* DBEdit1;     // I of the current row about the chosen axis, cm^4
    TEdit* DBEdit2;     // W, cm^3
    TEdit* DBEdit3;     // fy, N/mm^2
    TImage* Image1;     // cross-section of the chosen profile and orientation
    TStatusBar* StatusBar1;
};

extern FormRef<TDatenmodul_TPTXX> Datenmodul_TPTXX;
