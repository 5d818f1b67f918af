#pragma once
// The profile holder dialog.
#include "Forms.h"

class TBitBtn;
class TCheckBox;
class TEdit;
class TPanel;
class TSpeedButton;

class Tprofilhalter : public TForm {
public:
    Tprofilhalter();

    TSpeedButton* Lage;
    TPanel* Panel17;
    TEdit* Edit_x;
    TPanel* Panel15;
    TPanel* Panel12;
    TEdit* Edit_y;
    TPanel* Panel100;
    TEdit* Edit_BZ;
    TEdit* Edit5;
    TPanel* Panel19;     // its Tag: -1 new holder, n >= 0 the record to change
    TCheckBox* CheckBox1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    void FormActivate(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern FormRef<Tprofilhalter> profilhalter;
