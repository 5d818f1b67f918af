#pragma once
// The frame part placement form.
#include "Forms.h"

class TBitBtn;
class TComboBox;
class TEdit;
class TPanel;
class TSpeedButton;

class TdatenmodulTrastel : public TForm {
public:
    TdatenmodulTrastel();

    TBitBtn* BitBtn1; // Übernehmen
    TSpeedButton* Lage; // Tag: orientation 0 to 3
    TEdit* Edit2;       // y of the part, mm
    // "Übernehmen": takes the element over into the construction.
    void BitBtn1Click(TObject* Sender);

    TEdit* Edit1;  // x of the part, mm
    TEdit* Edit3;  // length, mm
    TEdit* Edit4;  // length, mm
    TEdit* Edit6;  // designation
    TComboBox* ComboBox2; // rail of the connection piece
    TPanel* Panel1;  // Tag: record to overwrite
    TPanel* Panel10; // Tag 1: change mode
    void LageClick(TObject* Sender);
};

extern TdatenmodulTrastel* datenmodulTrastel;
