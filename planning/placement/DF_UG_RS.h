#pragma once
// The strut between the universal joints of a pipe clamp at the ceiling:
// the joint, connection element and angle chosen here go back to the
// workbench's joint panels.
#include "Forms.h"

class TBitBtn;
class TDBEdit;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TStatusBar;
class TTrackBar;

class TDF_UG_RS : public TForm {
public:
    TDF_UG_RS();

    TPanel* Panel1;
    TSpeedButton* Lage;     // hidden; set by the opener
    TLabel* Label14;
    TEdit* Edit7;           // strut length, mm
    TLabel* Label5;
    TLabel* Label18;
    TEdit* Edit3T;
    TDBGrid* DBGrid1;
    TImage* Image1;
    TPanel* Panel3;
    TLabel* Label1;
    TEdit* Edit1;           // x of the joint, mm
    TEdit* Edit2;           // height between clamp and ceiling, mm
    TLabel* Label8;
    TPanel* PanelA;         // cm²
    TLabel* Label11;
    TLabel* Label9;
    TPanel* PanelT;         // cm⁴
    TLabel* Label12;
    TLabel* Label10;
    TPanel* Panel7;         // angle, degrees
    TTrackBar* TrackBar1;
    TPanel* ansicht01;
    TRadioGroup* RadioGroup1; // connection element
    TBitBtn* BitBtn1;       // Übernehmen
    TPanel* Panel8;
    TPanel* Panel5;
    TPanel* Panel6;         // slenderness
    TPanel* Panel9;         // warning
    TPanel* ansicht;        // Tag: first activation done
    TDBEdit* DBEditBild;
    TStatusBar* StatusBar1;

    void FormActivate(TObject* Sender);
    void TrackBar1Change(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void DBGrid1CellClick(TObject* Sender);
};

extern FormRef<TDF_UG_RS> DF_UG_RS;
