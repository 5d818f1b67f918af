#pragma once
// The axial-compensator module: the fixed-point force of a straight pipe run
// with a bellows compensator between two fixed points.
#include "Forms.h"
#include "ModuleInputs.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPaintBox;
class TPanel;
class TSpeedButton;
class TStatusBar;
class TStringGrid;
class TTimer;
struct AxialInput;

class TAxial : public TForm {
public:
    TAxial();

    // Inputs
    TEdit* Edit2;   // outer diameter D, mm (read-only)
    TEdit* Edit1;   // wall s, mm (read-only)
    TEdit* Edit12;  // effective pipe length L, m
    TEdit* Edit16;  // operating temperature, °C
    TEdit* Edit15;  // installation temperature, °C
    TEdit* Edit13;  // spring rate
    TComboBox* ComboBox2;   // its unit: N/mm, kN/mm, N/cm
    TEdit* Edit4;   // bellows cross-section
    TComboBox* ComboBox3;   // its unit: cm^2, mm^2
    TEdit* Edit3;   // test (operating) pressure, bar
    TSpeedButton* SpeedButton1;   // F
    TSpeedButton* SpeedButton2;   // VA
    TSpeedButton* SpeedButton3;   // Cu (invisible)
    TCheckBox* CheckBox3;   // special support type
    TComboBox* ComboBox7;   // friction list
    TPanel* Panel53;        // friction coefficient
    TPanel* Panel52;
    TEdit* Edit8;
    TButton* Button2;
    TPanel* Panel54;
    TCheckBox* CheckBox1;   // mit Isolierung
    TCheckBox* CheckBox2a;  // Rohr mit Wasser gefüllt (hidden)
    // Pipe texts
    TPanel* Panel36;
    TPanel* Panel39;
    TPanel* Panel30;
    TPanel* Panel13;        // weight per metre, kg/m
    TPanel* Panel20;        // material
    TGroupBox* GroupBox2;
    TEdit* Edit7;
    TEdit* Edit6;
    TEdit* Edit5;
    TLabel* Label32;
    TPanel* Panel57;        // designation of a special pipe
    // Results
    TPanel* Panel15;        // pressure thrust FH, kN
    TPanel* Panel16;        // ΔL/2, mm
    TPanel* Panel17;        // spring force FF, kN
    TPanel* Panel18;        // friction force FR, kN
    TPanel* Panel19;        // fixed-point force FP, kN
    TPanel* Panel12;        // axial stress, N/mm²
    TPanel* Panel21;        // allowable stress, N/mm²
    TPanel* Panel24;        // α, mm/(m·K)
    // Other
    TPanel* Panel5;         // prompt; the sketch is drawn while it is empty
    TPanel* Panel34;
    TEdit* E_Medium;
    TStringGrid* StringGrid1;   // help table of bellows cross-sections
    TPanel* Panel23;
    TPanel* Panel25;
    TTimer* Timer1;
    TStatusBar* StatusBar1;
    TPaintBox* PaintBox1;
    TButton* Button1;
    TButton* Button3;
    TGroupBox *CategoryPanel1, *CategoryPanel2;
    TPanel *Panel14, *Panel47, *Panel109, *Panel112, *Panel118, *Panel121, *Panel126, *Panel27, *Panel42;
    TLabel *Label3, *Label4, *Label5, *Label6, *Label12, *Label14, *Label16, *Label18, *Label20, *Label22, *Label23,
        *Label29, *Label30, *Label33, *Label37;

    void Edit2Change(TObject* Sender);
    // The pipe panel as a project without a pipe shows it: the captions
    // without numbers, weight 0 ("Neu" empties the inputs).
    void show_no_pipe();
    void Edit2Click(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void Edit12Exit(TObject* Sender);
    void Edit16Exit(TObject* Sender);
    void Edit15Exit(TObject* Sender);
    void Edit13Exit(TObject* Sender);
    void Edit4Exit(TObject* Sender);
    void Edit3Exit(TObject* Sender);
    void Edit2KeyPress(TObject* Sender, QChar& Key);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void ComboBox7Change(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void Panel25Click(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void FormActivate(TObject* Sender);
    // The pipe dialog's lists in the language in use, each keeping its
    // choice by position; a language switch renews them once the window
    // has filled them (its first activation).
    void translate_pipe_lists();
    bool pipeListsFilled = false;
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Reads the controls, runs the calculation and writes the results.
    void compute_axial_compensator();
    AxialInput axial_input() const;
    // The typed inputs: length, temperatures, spring rate, bellows area, pressure.
    ModuleInputs inputs;
};

extern FormRef<TAxial> Axial;
