#pragma once
// The window design the L-bend and the U-bend share: pipe, material,
// temperatures, lengths, friction, the material values and the results,
// all held as control texts, recalculated on every change.
#include "BendCalc.h"
#include "Forms.h"
#include "ModuleInputs.h"

#include <initializer_list>

class TButton;
class TCheckBox;
class TComboBox;
class TDF_RL_LBogen;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TPaintBox;
class TPanel;
class TSpeedButton;
class TStatusBar;
class TTimer;

// The pipe record of a bend module (mm, 1/K).
struct BendValues {
    double D = 0, s = 0, alpha = 0, alphaK = 0;
};

class TBendWindow : public TForm {
public:
    // Inputs
    TEdit* Edit2;    // outer diameter D, mm, read-only
    TEdit* Edit1;    // wall s, mm, read-only
    TEdit* Edit12;   // effective pipe length L, m
    TEdit* Edit13;   // leg length LA, m
    TEdit* Edit16;   // operating temperature, °C
    TEdit* Edit15;   // installation temperature, °C
    TCheckBox* CheckBox1;   // mit Isolierung (set by the pipe choice)
    TCheckBox* CheckBox2;   // leg L is a vertical expansion leg
    TMemo* Memo1;
    TSpeedButton* SpeedButton1;   // ferritic
    TSpeedButton* SpeedButton2;   // austenitic
    TSpeedButton* SpeedButton3;   // copper
    TSpeedButton* SpeedButton4;   // HDPE
    TSpeedButton* SpeedButton5;   // PP
    TSpeedButton* SpeedButton7;   // PVC
    TSpeedButton* SpeedButton8;   // PE
    TPanel* Panel53;  // friction coefficient in use
    TPanel* Panel52;  // free entry of the coefficient
    TEdit* Edit8;
    TButton* Button2; // OK
    TPanel* Panel54;  // range of the free coefficient
    TPanel* Panel22;  // weight per metre, kg/m
    TEdit* E_Medium;  // density of the medium for the pipe-line dialog
    // Descriptive texts of the pipe
    TPanel* Panel36;
    TPanel* Panel39;
    TPanel* Panel30;
    TPanel* Panel13;
    TGroupBox* GroupBox2;
    TEdit* Edit5;
    TEdit* Edit6;
    TEdit* Edit7;
    TLabel* Label32;
    TPanel* Panel20;
    // Material values
    TPanel* Panel23;
    TPanel* Panel24;
    TPanel* Panel27;
    TLabel* Label37;
    TLabel* Label50;
    // Results
    TPanel* Panel16;
    TPanel* Panel21;
    TPanel* Panel15;
    TPanel* Panel17;
    TPanel* Panel18;
    TPanel* Panel19;
    TPanel* Panel25;  // hidden: the L-bend's force for the trestle
    TPanel* Panel26;  // hidden: the U-bend's force for the trestle
    TPanel* Panel28;  // red message line
    TPanel* Panel12;  // hidden: red while L is shorter than LA
    // Other controls
    TGroupBox* CategoryPanel1;
    TGroupBox* CategoryPanel2;
    TButton* Button1;   // pipe choice
    TButton* Button3;   // special pipes
    TPanel* Panel5n;    // frame of the sketch
    TPaintBox* PaintBox1;
    TPanel* Panel34;    // title
    TPanel* Panel122;   // holds the vertical-leg controls
    TTimer* Timer1;
    TStatusBar* StatusBar1;
    TPanel *Panel10, *Panel14, *Panel47, *Panel109, *Panel112, *Panel115, *Panel118, *Panel121, *Panel126;
    TLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label13, *Label14, *Label29, *Label30, *Label35,
        *Label36;

    BendValues bend_values;
    // The pipe panel as a project without a pipe shows it: the captions
    // without numbers, no standard, weight 0 ("Neu" empties the inputs).
    void show_no_pipe();

    // The results column, the same in both modules: labels, which size
    // themselves to their text, have room up to the value panels for the
    // longest caption of every language ("Eigengewicht für senkrechte
    // Dehnschenkel"); then the value panels and their units.
    static constexpr int kResultLeft = 660, kResultLabelWidth = 230, kResultPanelLeft = 900,
                         kResultUnitLeft = 994, kResultWidth = 370;

    // Recalculation: every input change runs it.
    void Edit2Change(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void Edit1Exit(TObject* Sender);
    void Edit12Exit(TObject* Sender);
    void Edit13Exit(TObject* Sender);
    void Edit15Exit(TObject* Sender);
    void Edit16Exit(TObject* Sender);
    void Edit12KeyPress(TObject* Sender, QChar& Key);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void FormActivate(TObject* Sender);
    // The pipe dialog's lists in the language in use, each keeping its
    // choice by position; a language switch renews them once the window
    // has filled them (its first activation).
    void translate_pipe_lists();
    bool pipeListsFilled = false;

    // Writes the material values of the module's pipe at the two
    // temperatures and refreshes bend_values.
    MaterialData update_material_data(double T_inst, double T_op);

    // The inputs of the calculation as the controls hold them.
    BendInput bend_input() const;
    // The typed lengths and temperatures (Edit12, Edit13, Edit15, Edit16).
    ModuleInputs inputs;
    // True when every typed input holds a value; otherwise `results` are
    // emptied (the modules' compute starts with it).
    bool inputs_given(std::initializer_list<TPanel*> results);
    // The module's calculation (L-bend or U-bend).
    virtual void compute() = 0;
    virtual TDF_RL_LBogen* pipe_dialog() const = 0;
    TComboBox* friction_list() const { return friction_; }
    // The friction list handler (ComboBox1Change / ComboBox2Change).
    void friction_changed();
    // The material button of a special-pipe material (0 F ... 6 PVC).
    TSpeedButton* material_button(int material) const;
    // Presses the button, runs its handler and enables the buttons of the table.
    void choose_material(TSpeedButton* button, bool steelSwitchable);

protected:
    TBendWindow(const char* name, const QString& caption);
    TComboBox* friction_ = nullptr;
    int specialPipeButton_ = 0;   // ToolButton of the special-pipe window this module enables
    bool lBend_ = true;

    // Captions of the module's own controls, after the shared ones.
    virtual void translate_captions() {}
    void material_click(const QString& text, double panelValue, bool runsCalculation);
    void exit_edit(TEdit* edit, const char* pattern);
    void mark_changed();
    void write(TPanel* p, const char* pattern, double v);

private:
    void build();
};
