#pragma once
// Hidden store of the building environment and the warning flags. Its
// values are texts: writers set them as text, readers parse them back.
#include "Forms.h"

#include "BuildingEnvironment.h"

class TCheckBox;
class TEdit;
class TLabel;
class TListBox;
class TPanel;

class Tdatenformular : public TForm {
public:
    Tdatenformular();

    // Walls, ceiling and floor.
    TEdit* Edit1;      // x of the left wall
    TEdit* Edit2;      // x of the right wall
    TEdit* Edit3;      // y of the ceiling
    TEdit* Edit4;      // y of the floor
    TCheckBox* CheckBox2;   // a left wall exists
    TCheckBox* CheckBox1;   // a floor exists
    // Codes of left wall, right wall, ceiling, floor ("-1" when absent) and
    // their copies as of the last change check.
    TPanel* WL;
    TPanel* WR;
    TPanel* WD;
    TPanel* WF;
    TPanel* WL1;
    TPanel* WR1;
    TPanel* WD1;
    TPanel* WF1;

    // Plinths: count and three slots of x, width B, height H and y.
    TEdit* Edit6;
    TEdit* Edit5;
    TEdit* Edit7;
    TEdit* Edit8;
    TEdit* Edit15;
    TEdit* Edit9;
    TEdit* Edit10;
    TEdit* Edit11;
    TEdit* Edit16;
    TEdit* Edit12;
    TEdit* Edit13;
    TEdit* Edit14;
    TEdit* Edit17;
    TPanel* sockel1;
    TPanel* sockel2;
    TPanel* sockel3;
    TPanel* sockel11;
    TPanel* sockel21;
    TPanel* sockel31;

    TEdit* lage0;      // default height of new members, mm
    TEdit* lagex0;     // default section start, mm
    TPanel* Fehler01;
    TPanel* Fehler02;
    TPanel* Fehler03;
    TPanel* Fehler04;
    TPanel* Fehler05;
    TPanel* Fehler06;
    TPanel* Fehler07;
    TListBox* ListBox1;
    TEdit* Edit18;

    // The change check: rebuilds the workbench's structure tree once after
    // a change of walls, ceiling, floor or plinth kinds.
    void WLClick(TObject* Sender);

    // Writes computed building values into the store (the editor's painting
    // resets and refills it from the element table).
    building_environment::ChangeState currentState() const;
    building_environment::ChangeState checkedState() const;
};

extern FormRef<Tdatenformular> datenformular;
