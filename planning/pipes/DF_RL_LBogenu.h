#pragma once
// Pipe-line data of the L-bend module, and the window the pipe-line dialogs
// of the U-bend, the axial compensator, the trestle and the pipe clamp
// share: a pipe series, its pipes, the medium and the insulation, and the
// weight per metre of the filled and insulated pipe with its sketch.
//
// The dialog returns nothing: its caller reads the controls after it closed.
// "Übernehmen" closes it with the choice; closing it with the window button
// puts the dialog back as it was when it was shown (choose_pipe).
#include "Forms.h"

#include <QStringList>

#include <vector>

class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TStatusBar;
class TStringGrid;
struct TRect;

class TDF_RL_LBogen : public TForm {
public:
    TDF_RL_LBogen();

    TComboBox* ComboBox1;       // pipe series
    TPanel* Panel15;            // label of the designation
    TEdit* Edit1;               // designation (not evaluated)
    TStringGrid* StringGrid1;   // pipes of the series: column 3 DIN, 4 D mm ("0.0"), 5 wall mm ("0.00")
    TRadioGroup* RadioGroup1;   // thickness unit: 0 "%", 1 "mm"
    TGroupBox* GroupBox1;       // the insulation group
    TComboBox* ComboBox4;       // insulation material
    TComboBox* ComboBox5;       // jacket
    TComboBox* ComboBox2;       // insulation thickness; Tag: the position last chosen
    TPaintBox* PaintBox1;       // cross-section sketch
    TEdit* Edit2;               // outside diameter of the chosen pipe
    TPanel* Panel10;            // insulation thickness, mm
    TPanel* Panel9;             // weight per metre, "0.00 kg/m"
    TEdit* Edit5;               // wall thickness of the chosen pipe
    TSpeedButton* SpeedButton2; // insulation: Tag 1 insulated, 0 not
    TSpeedButton* SpeedButton1; // medium: Tag 0 water, 1 gas, 2 other (density Edit41)
    TEdit* Edit41;              // density of the medium, kg/dm³
    TPanel* Panel20;            // "kg/dm^3"
    TButton* Button1;           // Übernehmen
    TStatusBar* StatusBar1;

    void FormActivate(TObject* Sender);
    // Reloads the pipes of the selected series into the grid.
    void ComboBox1Change(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void ComboBox2Change(TObject* Sender);
    void ComboBox2KeyPress(TObject* Sender, QChar& Key);
    void PaintBox1Paint(TObject* Sender);
    // Closes the dialog with the choice.
    void Button1Click(TObject* Sender);

    // Sizes the grid's visible columns so that each head (in the language in
    // use) and every value of the series shown stand whole in the grid's
    // font; the design widths stay where they suffice. Run whenever the
    // heads, the rows or the font change.
    void fit_grid_columns();
    // Weight per metre and the read-outs of the chosen row (Panel9,
    // Panel10, Edit2, Edit5); the module's medium density follows Edit41.
    void update_weight();
    // The series tables in the order of ComboBox1.
    const QStringList& series_tables() const { return tables_; }
    // Density of the pipe wall of a series, kg/dm³.
    virtual double wall_density(int series) const;

    // Shows the dialog modally; true when the user took the pipe over with
    // "Übernehmen". Closed otherwise, the dialog is put back as it was.
    bool choose_pipe();

protected:
    TDF_RL_LBogen(const char* name, const QStringList& tables, const QStringList& items);
    // The series tables and item texts of the L-bend and the U-bend.
    static const QStringList& bend_tables();
    static const QStringList& bend_items();
    // What a series change writes into the module form, and how that part
    // of the module is kept and put back around a showing closed without
    // taking the pipe over.
    virtual void series_changed();
    virtual QStringList module_state() const;
    virtual void restore_module_state(const QStringList& state);
    // The module form's medium density field (E_Medium), if any.
    virtual TEdit* module_medium() const;
    // The medium density of the module for the state "other medium".
    virtual QString module_medium_density() const;
    // What the pipe clamp writes into the statics workbench.
    virtual void medium_density_changed(double) {}
    virtual bool reloads_series_on_activation() const { return false; }

private:
    struct SavedState;
    SavedState saved_state() const;
    void restore(const SavedState& s);
    void fill_thickness_list();
    void show_medium(bool fromModule);
    void show_insulation();
    QStringList tables_;
    // The density the weight was last computed with: while a typed density
    // is no number yet ("1,"), the weight keeps it.
    double density_ = 1;
};

extern FormRef<TDF_RL_LBogen> DF_RL_LBogen;
