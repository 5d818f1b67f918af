#pragma once
// The user-defined support: a leg of rail between the main member and a wall.
#include "Forms.h"

class TButton;
class TDBGrid;
class TEdit;
class TGroupBox;
class TLabel;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TTimer;
struct SupportGeometry;

class TDatenmodul_FDG : public TForm {
public:
    TDatenmodul_FDG();

    TSpeedButton* SpeedButton12;
    TSpeedButton* SpeedButton11;
    TSpeedButton* SpeedButton13;
    TSpeedButton* SpeedButton14;
    TGroupBox* GroupBox1;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton1;
    TGroupBox* GroupBox2;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton10;
    TEdit* Edit3;
    TEdit* Edit5;
    TEdit* Edit2;
    TEdit* Edit7;
    TEdit* Edit1;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton9;
    TRadioGroup* RadioGroup1;
    TLabel* Label1;
    TLabel* LabelBody;  // "Baukörper x / y" above the building joint's edits
    TEdit* Edit4;
    TLabel* Label16;
    TEdit* Edit6;
    TPanel* Panel7;
    TDBGrid* DBGrid1;
    TPanel* Panel4;
    TPanel* Panel11;
    TPaintBox* PaintBox1;
    TButton* Button4;
    TButton* Button3;
    TPanel* ansicht;
    TTimer* Timer1;

    void FormActivate(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    SupportGeometry geometry() const;

private:
    void step(bool forward);
};

extern FormRef<TDatenmodul_FDG> Datenmodul_FDG;
