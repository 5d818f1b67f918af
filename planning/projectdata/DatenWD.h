#pragma once
// The building-body dialog.
#include "Forms.h"
#include "NumberRule.h"

class TBitBtn;
class TEdit;
class TPaintBox;
class TPanel;
class TSpeedButton;
class TStatusBar;
class TTimer;

class TDatenmodul_Wand : public TForm {
public:
    TDatenmodul_Wand();

    TSpeedButton* Lage;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;
    TPaintBox* PaintBox1;
    TPanel* Panel4;
    TPanel* ansicht;
    TPanel* PanelE1;
    TPanel* PanelE2;
    TPanel* PanelE3;
    TPanel* PanelE4;
    TStatusBar* StatusBar1;
    TBitBtn* BitBtn1;
    TTimer* Timer1;

    void LageClick(TObject* Sender);
    void Edit2KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void Panel4Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void show_rows(bool x, bool y, bool b, bool h);
    // The field's name as the message names it: the element and the letter
    // beside the field ("Wand rechts x").
    QString field_name(TEdit* edit) const;
    // The range the field takes for the kind being placed.
    NumberLimits limits_of(TEdit* edit) const;
    void draw_picture(int mode);
};

extern FormRef<TDatenmodul_Wand> Datenmodul_Wand;
