#pragma once
// The frame part placement form: places or changes one holder, beam
// bracket, end adapter or rail adapter of the frame system.
#include "Forms.h"

class TBitBtn;
class TComboBox;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;

class TdatenmodulTrastel : public TForm {
public:
    TdatenmodulTrastel();

    TBitBtn* BitBtn1;     // "Übernehmen" / "Ändern"; Tag 1 in change mode
    TBitBtn* BitBtn2;     // hidden; Tag: record to overwrite in change mode
    TSpeedButton* Lage;   // Tag: orientation 0 to 3
    TSpeedButton* SpeedButton1;
    TEdit* Edit1;  // x of the part, mm
    TEdit* Edit2;  // y of the part, mm
    TEdit* Edit3;  // rail length, mm
    TEdit* Edit4;  // profile length, mm
    TEdit* Edit6;  // designation
    TComboBox* ComboBox1;  // profile of the end adapter: the 80 profile
    TComboBox* ComboBox2;  // rail of the rail adapter: single or double
    TDBGrid* DBGrid1;      // the catalogue
    TPanel* Panel1;   // Tag: record to overwrite (below 1: append)
    qint64 changeId = 0;  // ID of the row being changed, 0 for none
    int shownKind = -1;   // the part kind the open window was set up for
    bool changing_ = false;   // the open window changes a row
    TPanel* Panel2;   // profile length row
    TPanel* Panel4;   // rail length row
    TPanel* Panel8;
    TPanel* Panel9;
    TPanel* Panel10;  // Tag 1: the next activation is for a change
    TPanel* ansicht;  // Tag 1: placed once
    TLabel* Label1;
    TLabel* Label16;
    TStatusBar* StatusBar1;

    void FormActivate(TObject* Sender);
    void set_up_part();
    void show_words();
    void FormClose(TObject* Sender);
    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void Edit3Change(TObject* Sender);
};

extern FormRef<TdatenmodulTrastel> datenmodulTrastel;
