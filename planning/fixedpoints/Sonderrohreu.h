#pragma once
// The special pipes: a pipe that is not in the catalogue, described by its
// diameter, wall, material, insulation and medium, with its weight per metre
// and a cross-section sketch, handed to the L-bend, the U-bend or the axial
// compensator.
#include "Forms.h"

#include <functional>

class TComboBox;
class TEdit;
class TGroupBox;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TToolBar;
class TToolButton;

class Tsonderrohre : public TForm {
public:
    Tsonderrohre();

    TEdit* Edit1;             // outside diameter D, mm
    TEdit* Edit3;             // wall s, mm
    TRadioGroup* RadioGroup2; // material
    TSpeedButton* SpeedButton2; // insulation: Tag 1 insulated, 0 not
    TGroupBox* GroupBox1;
    TRadioGroup* RadioGroup1; // thickness in % or mm
    TComboBox* ComboBox2;     // thickness
    TComboBox* ComboBox4;     // insulation material
    TComboBox* ComboBox5;     // jacket
    TSpeedButton* SpeedButton1; // medium: Tag 0 water, 1 gas, 2 other
    TEdit* Edit41;            // density of the medium, kg/dm³
    TEdit* Edit4;             // designation (hidden)
    TPanel* Panel15;          // its label (hidden)
    TEdit* Edit2;             // copy of the diameter on the sketch
    TEdit* Edit5;             // copy of the wall on the sketch
    TPanel* Panel10;          // insulation thickness on the sketch, mm
    TPanel* Panel9;           // weight per metre
    TPanel* Panel109;
    TPanel* Panel112;
    TPaintBox* PaintBox1;
    TToolBar* ToolBar1;
    TToolButton* ToolButton1; // hand-over to the L-bend
    TToolButton* ToolButton2; // to the U-bend
    TToolButton* ToolButton3; // to the axial compensator
    TToolButton* ToolButton4; // Abbrechen

    void Edit1Change(TObject* Sender);
    void Edit1Exit(TObject* Sender);
    void Edit3Exit(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, QChar& Key);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void FormActivate(TObject* Sender);
    void ToolButton1Click(TObject* Sender);
    void ToolButton2Click(TObject* Sender);
    void ToolButton3Click(TObject* Sender);
    void ToolButton4Click(TObject* Sender);

    // Weight per metre and insulation thickness of the entries into Panel9
    // and Panel10.
    void update_weight();

private:
    // The density the weight was last computed with: while a typed density
    // is no number yet ("1,"), the weight keeps it.
    double density_ = 1;
    void set_medium_state();
    void fill_materials();
    void fit_materials();
};

extern FormRef<Tsonderrohre> sonderrohre;
