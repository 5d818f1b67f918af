#pragma once
// The mounting angle placement form. Its catalogue is the angle catalogue
// file of the installation, shown in a string grid. A change runs through
// the form's Tag (the ID of the row under change).
#include "Forms.h"
#include "Grids.h"

class TBitBtn;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;

class TDatenmodul_MWS : public TForm {
public:
    TDatenmodul_MWS();

    TPanel* Panel1;
    TSpeedButton* Lage;          // Tag: orientation 0..3
    TSpeedButton* SpeedButton1;
    TLabel* Label18;
    TEdit* Edit3T;               // free designation (Text01)
    TImage* Image2;              // glyphs of the four orientations
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
    TPanel* ansicht;             // Tag: first activation done
    TStringGrid* StringGrid1;    // the angle catalogue
    TPanel* Panel4;
    TImage* Image1;
    TBitBtn* BitBtn1;            // Übernehmen
    TPanel* Panel3;
    TLabel* Label1;
    TEdit* Edit1;                // x, mm
    TEdit* Edit2;                // height, mm
    TPanel* Panel6;              // the angle to select at activation
    TStatusBar* StatusBar1;

    void FormActivate(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
    void StringGrid1Click(TObject* Sender);
    void LageClick(TObject* Sender);
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Whether the catalogue file was read at the last activation.
    bool catalogueLoaded() const { return loaded_; }

private:
    bool loaded_ = false;
    QStringList designations_;
};

extern FormRef<TDatenmodul_MWS> Datenmodul_MWS;
