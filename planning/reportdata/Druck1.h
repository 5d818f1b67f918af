#pragma once
// The print dialog.
#include "Forms.h"

class TBitBtn;
class TButton;
class TCheckListBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
class TTimer;

class TDrucken : public TForm {
public:
    TDrucken();

    TGroupBox* GroupBox1;
    TComboBox* ComboBox1;
    TPanel* Panel8;
    TGroupBox* GroupBox2;
    TCheckListBox* CheckListBox1;
    TGroupBox* GroupBox3;
    TLabel* Label2;
    TEdit* Edit1;
    TBitBtn* Land1;
    TButton* Button4;
    TButton* Button1;
    TButton* Button3;
    TTimer* Timer1;

    void Land1Click(TObject* Sender);
    void FormActivate(TObject* Sender);

private:
    void preset_print_country(int uiLanguage);
    void tick_remarks(bool projectRemarks, bool calculationRemarks);
};

extern TDrucken* Drucken;
