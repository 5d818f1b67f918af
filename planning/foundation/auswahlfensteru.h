#pragma once
// Base window of the point-element dialogs; the derived dialogs supply the handlers of its controls.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TImage;
class TPanel;
class TSpeedButton;
class TStringGrid;

class Tauswahlfenster : public TForm {
public:
    Tauswahlfenster();

    TPanel* Panel2;
    TSpeedButton* Lage;
    TSpeedButton* SpeedButton1;
    TPanel* Panel3;
    TEdit* Edit_BZ;
    TStringGrid* StringGrid1;
    TImage* Image1;
    TPanel* Panel54;
    TPanel* Panel14;
    TEdit* Edit_x;
    TPanel* Panel15;
    TPanel* Panel12;
    TEdit* Edit_y;
    TPanel* Panel100;
    TPanel* Panel16;
    TEdit* Edit5;
    TPanel* Panel40;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TPanel* Panel1;

    void SpeedButton1Click(TObject* Sender);
    // The field labels every dialog of this kind shows ("Bezeichnung",
    // "Koordinate x", "Kraft F"), in the language in force; the derived
    // dialogs run it first when they are activated.
    void speak_field_labels();
    // The orientation button says what it switches in the language in use,
    // its glyph beside the text; it grows with the text, and the controls
    // right of it in the head row keep their distances.
    void show_orientation_caption();
};

extern FormRef<Tauswahlfenster> auswahlfenster;
