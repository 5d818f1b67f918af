#pragma once
// The I-profile dialog (DIN 1025): picks a rolled profile from the catalogue
// query, its length and its orientation for the canvas click that places it.
#include "Forms.h"

class TBitBtn;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;

class Ttraeger10251 : public TForm {
public:
    Ttraeger10251();

    TPanel* Panel1;
    TDBGrid* DBGrid1;
    TPanel* Panel4;
    TPanel* Panel5;
    TPanel* Panel6;
    TEdit* Edit1;     // length, mm
    TBitBtn* Lage;
    TSpeedButton* SpeedButton1;
    TImage* Image1;   // upright section
    TImage* Image2;   // section turned by 90 degrees
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Edit2;     // x (shown only)
    TEdit* Edit3;     // y (shown only)
    TBitBtn* BitBtn1; // Abbrechen
    TBitBtn* BitBtn2; // OK
    TStatusBar* StatusBar1;
    TPanel* ansicht;

    void LageClick(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void FormActivate(TObject* Sender);

    // The canvas click of placement modes 529 and 531 to 534: proposes the
    // length, opens the series, shows the matching dialog and appends the
    // profile row after "OK" unless the construction already has a member.
    static void place_profile(int mode);
};

extern FormRef<Ttraeger10251> traeger10251;
