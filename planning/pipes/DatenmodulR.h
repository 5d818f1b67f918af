#pragma once
// "Datenmodul - Rohre": the pipe form. Its controls are the data model of
// the pipe being placed or changed (series, size, material, medium,
// insulation, span, position, distance, orientation, designation); the
// load of one support is computed by its timer, a canvas click places one
// pipe row "RR" into the element table, "Ändern" rewrites a marked one.
#include "Forms.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TMemo;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TStatusBar;
class TStringGrid;
class TTimer;
struct TRect;
namespace pipes {
struct PipeLoadInput;
}

class TDatenmodulR : public TForm {
public:
    TDatenmodulR();

    TComboBox* ComboBox1;       // pipe series; Tag 1: the next activation rebuilds the lists
    TComboBox* ComboBox2;       // hidden: pipe material
    TPanel* Panel8;             // the material shown
    TStringGrid* StringGrid1;   // sizes from row 4; the heads in rows 2 and 3 show in rows 0 and 1
    TEdit* Edit2;               // hidden: outer diameter D, mm
    TEdit* Edit5;               // wall thickness s, mm
    TPanel* Panel7a;            // hidden: designation of the size
    TEdit* Edit3;               // support span, mm
    TPanel* Panel13;            // span check indicator
    TPanel* Panel14;
    TComboBox* ComboBox3;       // distance of the pipe axis from the fastening, mm
    TEdit* Edit1;               // x, mm
    TEdit* Edit6;               // y, mm
    TEdit* Edit9;               // designation text (at most 10 characters)
    TSpeedButton* SpeedButton1; // medium: Tag 0 water, 1 gas, 2 other
    TEdit* Edit4;               // density of the medium, "1,0 kg/dm^3"
    TSpeedButton* SpeedButton2; // insulation: Tag 1 insulated
    TRadioGroup* RadioGroup1;   // insulation thickness in 0 "%", 1 "mm"
    TComboBox* ComboBox6;       // insulation thickness
    TComboBox* ComboBox4;       // insulation material
    TComboBox* ComboBox5;       // jacket
    TLabel* Label11;            // "Isolierung"
    TSpeedButton* SpeedButton5; // sprinkler VdS
    TSpeedButton* SpeedButton6; // sprinkler FM
    TPanel* Panel5;             // hidden: safety factor "1,0"
    TSpeedButton* Lage;         // orientation 0..3 in its Tag
    TSpeedButton* LageRX;       // hidden
    TSpeedButton* SpeedButton3; // as Lage
    TPanel* Panel9;             // load; Tag: the load in whole newtons
    TPanel* Panel11;            // hidden: line load, N per mm
    TEdit* Edit_si;             // hidden: insulation thickness "0.0"
    TButton* Button1;           // Übernehmen; Tag: record number in change mode
    TButton* Button2;           // Ändern; Tag 1 while it runs
    TMemo* Memo1;               // hidden: lines of the user's pipe list
    TPaintBox* PaintBox1;       // cross-section
    TPanel* Panel6;             // hidden: its click draws the hover picture
    TPanel* ansicht;            // hidden: Tag 1 once the form was placed
    TStatusBar* StatusBar1;
    TTimer* Timer1;             // deferred load computation
    TLabel *Label1, *Label2;
    TPanel *Panel18, *Panel27;

    void ComboBox1Change(TObject* Sender);
    void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void ComboBox3Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit3KeyUp(TObject* Sender, int& Key, int Shift);
    void Edit9KeyPress(TObject* Sender, QChar& Key);
    void Timer1Timer(TObject* Sender);
    void LageClick(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void Panel6Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormDeactivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Arms Timer1: the load follows one second after the last input.
    void arm();
    // The element ID of the pipe row "Ändern" rewrites (0: none).
    int changeId = 0;
    // The series, insulation and jacket lists in the language in use, each
    // keeping its choice by position.
    void rebuild_lists();
    // The grid's heads in the language in use and its visible columns as
    // wide as a head or the widest value of the series needs (the design
    // widths at least); run when the heads, the rows or the font change.
    void fit_grid_columns();
    // Its labels, hints and status line in the language in use, as its
    // activation writes them; a language switch runs it on the open dialog.
    void set_texts();

private:
    bool sprinkler_option() const;
    void show_orientation_glyph();
    // The material, medium and insulation chosen in the dialog; the caller
    // sets the pipe's size and length.
    void fill_pipe_choice(pipes::PipeLoadInput& in, bool sprinkler) const;
};

extern FormRef<TDatenmodulR> DatenmodulR;
