#pragma once
// Pipe-line data of the L-bend module, and the layout the pipe-line dialogs
// of the U-bend, the axial compensator and the trestle share: a pipe series,
// its pipes, the medium and the insulation, and the weight per metre of the
// filled and insulated pipe.
#include "Forms.h"

#include <QStringList>

class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TStringGrid;

class TDF_RL_LBogen : public TForm {
public:
    TDF_RL_LBogen();

    TComboBox* ComboBox1;     // pipe series
    TStringGrid* StringGrid1; // pipes of the series: column 3 norm, 4 D mm, 5 wall mm, 6 empty weight kg/m
    TSpeedButton* SpeedButton1; // medium: Tag 0 water, 1 gas, 2 other (density Edit41)
    TSpeedButton* SpeedButton2; // insulation: Tag 0 not insulated, 1 insulated
    TGroupBox* GroupBox1;     // the insulation group
    TRadioGroup* RadioGroup1; // thickness unit: 0 "%", 1 "mm"
    TComboBox* ComboBox2;     // insulation thickness
    TComboBox* ComboBox4;     // insulation material
    TComboBox* ComboBox5;     // jacket
    TPanel* Panel9;           // weight per metre, "0.00 kg/m"
    TEdit* Edit41;            // density of an other medium, kg/dm³
    TButton* Button1;         // Übernehmen

    // Reloads the pipes of the selected series into the grid.
    void ComboBox1Change(TObject* Sender);
    // Closes the dialog.
    void Button1Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);

    // Weight per metre of the current pipe, filled and insulated, into Panel9.
    void update_weight();
    // The series tables in the order of ComboBox1.
    const QStringList& series_tables() const { return tables_; }

protected:
    TDF_RL_LBogen(const char* name, const QStringList& tables);

private:
    QStringList tables_;
    void fill_thickness_list();
};

extern TDF_RL_LBogen* DF_RL_LBogen;
