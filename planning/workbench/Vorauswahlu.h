#pragma once
// The design pre-selection of a new construction.
#include "Forms.h"

class TPanel;
class TSpeedButton;

class Tvorauswahl : public TForm {
public:
    Tvorauswahl();

    TPanel* Panel3;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton36;
    TSpeedButton* SpeedButton37;
    TSpeedButton* SpeedButton38;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton_brand;
    TSpeedButton* SpeedButton1;           // left-wall kind
    TSpeedButton* SpeedButton8;           // pipe clamp at the ceiling
    TSpeedButton* SpeedButton_sprinkler;

    void SpeedButton6Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton_brandClick(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    // The ceiling construction: kind, orientation 1, fire case off.
    void SpeedButton37Click(TObject* Sender);
    void FormActivate(TObject* Sender);
};

extern Tvorauswahl* vorauswahl;
