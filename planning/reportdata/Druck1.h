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
class TCheckBox;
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
    TPanel* Panel2;  // range box of the fixed-point reports
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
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
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    // What a report command asks the dialog for, and for which report.
    enum class Target { Preview, Print, Pdf };
    enum class Family { Statics, FixedPoint, Portal, Utilisation };
    // Sets the caption and the visible controls for the command and Tag 0.
    // fixedPointModule 2 to 5 (L-bend, U-bend, axial, trestle) names the
    // copies box of the fixed-point reports.
    void prepare_for(Target target, Family family, int fixedPointModule = 0);
    // Resets Tag, shows the dialog modally and tells whether the user went
    // on ("OK" or "weiter"); the close box counts as cancelled.
    bool confirm();
    // The copies asked for: the whole part of Edit1, 0 when it is no number.
    int copies() const;
    // The printer chosen in ComboBox1.
    QString printer() const;

private:
    void fill_printers();
    void preset_print_country(int uiLanguage);
    void tick_remarks(bool projectRemarks, bool calculationRemarks);
};

extern TDrucken* Drucken;
