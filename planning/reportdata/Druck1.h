#pragma once
// The print dialog: printer, print range, copies and print country, shown
// modally by every report command before it previews, prints or exports.
// Its Tag is the answer: 1 go on, 0 cancelled.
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
class TStatusBar;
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
    TPanel* Panel1;  // bottom bar: the flag and the three buttons
    TBitBtn* Land1;
    TButton* Button4;
    TButton* Button1;
    TButton* Button3;
    TTimer* Timer1;
    TStatusBar* StatusBar1;

    // Items of the normal print range that other windows address.
    static constexpr int project_remarks_item = 5;
    static constexpr int calculation_remarks_item = 6;
    static constexpr int appendix_item = 7;

    void Land1Click(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void CheckListBox1ClickCheck(TObject* Sender);
    void Timer1Timer(TObject* Sender);

    // What a report command asks the dialog for, and for which report.
    enum class Target { Preview, Print, Pdf };
    enum class Family { Statics, FixedPoint, Portal, Utilisation };
    // Sets the caption and the visible controls for the command and Tag 0.
    // fixedPointModule 2 to 5 (L-bend, U-bend, axial, trestle) names the
    // copies box of the fixed-point reports. The utilisation view shows the
    // dialog without its range and copies part; every other family brings
    // that part back.
    void prepare_for(Target target, Family family, int fixedPointModule = 0);
    // Resets Tag, shows the dialog modally and tells whether the user went
    // on ("OK" or "weiter"); the close box counts as cancelled. To print
    // with no printer on the system it says so instead and answers no.
    bool confirm();
    // The copies asked for: the whole part of Edit1, 0 when it is no number.
    int copies() const;
    // The printer chosen in ComboBox1; empty when the system has none.
    QString printer() const;

    // Places the bars and boxes for the current height and visibilities.
    void arrange();
    // The print country and its flag of an interface language (the dialog's
    // showing, the start and the language choice set them).
    void preset_print_country(int uiLanguage);

private:
    int designWidth_ = 0;  // the width as designed, before a long copies title widens it
    void fill_printers();
    void fill_print_range();
    static bool portal_kind();
    static bool parts_list_mode();

    // The preparation runs once per showing: coming back from the country
    // choice (a modal window over this one) activates the dialog again and
    // must keep what the user chose meanwhile.
    bool preparedThisShowing_ = false;
    Target target_ = Target::Preview;
};

extern FormRef<TDrucken> Drucken;
