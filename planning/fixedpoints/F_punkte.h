#pragma once
// The trestle fixed-point module: sizes the steel trestle that carries a
// pipeline's fixed point, with its pipe choice, the take-over of the force
// from the other modules, pictures, order list and error banner.
#include "Forms.h"
#include "ModuleInputs.h"

#include <optional>

class TButton;
class TCheckBox;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TStatusBar;
class TStringGrid;
class TTimer;
class TDF_RL_LBogen;
struct TrestleResult;

class TFestp_01 : public TForm {
public:
    TFestp_01();

    TPanel* Panel9;
    TPanel* Panel14;
    TPanel* Panel15;
    TPanel* Panel55;

    TEdit* Edit1;    // fixed-point force FP, kN
    TEdit* Edit2;    // pipe outside diameter Da, mm
    TEdit* Edit3;    // wall s, mm
    TEdit* Edit4;    // support span LST, m; Tag 1 asks for the default span
    TEdit* Edit5;    // distance H, mm
    TRadioGroup* RadioGroup1;   // type A / B
    TCheckBox* CheckBox3;       // special support type
    TPanel* Panel19;  // allowable stress "160" / "40"
    TPanel* Panel11;  // clamp found; Tag 1 = none
    TPanel* Panel16;  // pipe weight G
    TPanel* Panel17;  // total fixed-point force
    TPanel* Panel18;  // connection package
    TPanel* Panel20;  // saw length
    TPanel* Panel21;  // hole pattern LB
    TPanel* Panel22;  // hole pattern LL
    TPanel* Panel24;  // axial stress in the pipe
    TPanel* Panel25;  // stress in one strut
    TPanel* Panel26;  // slenderness
    TPanel* Panel27;  // buckling safety
    TPanel* Panel28;  // force per strut
    TPanel* Panel50;  // total demand of strut material
    TPanel* Panel30;  // hidden scratch: width row, permissible force
    TPanel* Panel32;  // hidden: package article number
    TStringGrid* StringGrid1;  // order list
    TPanel* Panel86;  // pipe series
    TPanel* Panel89;  // diameter text
    TPanel* Panel91;  // wall text
    TEdit* Edit6;     // jacket
    TEdit* Edit7;     // insulation material
    TEdit* Edit9;     // insulation thickness
    TPanel* Panel12;  // medium
    TEdit* E_Medium;
    TStatusBar* StatusBar1;
    TPanel* Panel34;  // title
    TPanel* Panel39;  // error banner and order list
    TButton* Button1; // pipe choice; Tag 1 during a take-over
    TSpeedButton* SpeedButton1;   // force from the L-bend
    TSpeedButton* SpeedButton2;   // from the U-bend
    TSpeedButton* SpeedButton3;   // from the axial compensator
    TImage *Image1, *Image2, *Image3, *Image4, *Image5;
    TTimer* Timer1;   // picture refresh after a calculation
    TTimer* Timer2;   // take-over buttons and error banner
    TPanel *Panel1, *Panel41, *Panel42, *Panel44, *Panel47, *Panel51, *Panel53, *Panel54, *Panel61, *Panel63, *Panel65,
        *Panel67, *Panel69, *Panel71;
    TLabel *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;

    int typePicture = 45;   // which type picture Image2 shows

    void Edit1Change(TObject* Sender);
    // A new project carries no pipe taken over from another module.
    void forget_taken_over_pipe() { takenOverWeight_.reset(); }
    void Edit1Exit(TObject* Sender);
    void Edit5KeyPress(TObject* Sender, QChar& Key);
    void CheckBox3Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void FormActivate(TObject* Sender);
    // The order list's height: its rows, and the sideways scroll bar when
    // its columns need one.
    void fit_order_list_height();
    // The pipe dialog's lists in the language in use, each keeping its
    // choice by position; a language switch renews them once the window
    // has filled them (its first activation).
    void translate_pipe_lists();
    bool pipeListsFilled = false;
    // Every caption and list in the language in use, as its activation
    // writes them; a language switch runs it on the window as it stands,
    // and then translate_results for the words of the last calculation.
    void translate();
    void translate_results();
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Reads the controls and the clamp catalogue, sizes the trestle and
    // writes every result.
    void compute_trestle_fixed_point();
    // The typed inputs: force, diameter, wall, span, height.
    ModuleInputs inputs;
    // True while a field shows a fault (red): no report then.
    bool construction_faulty() const;
    // The saw length per support (mm) as calculated, while Panel20 shows
    // the whole millimetres of that calculation; nothing otherwise. The
    // total need is four times this, in the window and in the report.
    std::optional<double> calculated_saw_length() const;

private:
    // Shows the clamp found or the want of one in Panel11, whole: the panel
    // widens to the left over the room its caption Panel61 leaves.
    void show_clamp(const QString& text);
    void take_over(TForm* source, TDF_RL_LBogen* sourceDialog, int steelIndex, TPanel* force, TPanel* weight);
    // The pipe weight in kg/m that the calculation uses and Panel16 shows.
    double pipe_weight() const;

    // The weight taken over from another module (kg/m), shown in Panel16;
    // a pipe choice of the trestle's own dialog ends it.
    std::optional<double> takenOverWeight_;
    std::optional<double> sawLength_;
    // Whether the last calculation had every input (a diameter among them)
    // and so wrote results that a report can show.
    bool calculated_ = false;
};

extern FormRef<TFestp_01> Festp_01;

// The picture of the trestle module under a resource name ("FEST45" ...).
class QImage;
QImage trestle_picture(const QString& name);
