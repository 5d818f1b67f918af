#pragma once
// The unit converter: one typed value shown in every unit of its family.
#include "Forms.h"

#include <vector>

class TCategoryPanel;
class TCategoryPanelGroup;
class TEdit;
class TPanel;
class TRadioGroup;
class TStatusBar;

class Tumrechnung : public TForm {
public:
    Tumrechnung();

    // The controls of one quantity family.
    struct Family {
        int kind = 0;                       // UnitFamily
        TCategoryPanel* category = nullptr;
        TEdit* input = nullptr;
        TRadioGroup* inputUnit = nullptr;
        TPanel* spacer = nullptr;
        TRadioGroup* outputUnit = nullptr;
        TPanel* inputHeader = nullptr;
        TPanel* outputHeader = nullptr;
        TPanel* inputLabel = nullptr;
        std::vector<TEdit*> outputs;        // in unit order
        std::vector<TPanel*> rows;          // the output rows
        bool untouched = true;              // nothing typed or converted yet
    };

    TPanel* Panel1;
    TStatusBar* StatusBar1;
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanel *CategoryPanel1, *CategoryPanel2, *CategoryPanel3, *CategoryPanel4, *CategoryPanel5;
    TEdit *Edit1, *Edit7, *Edit8, *Edit6, *Edit15;
    TRadioGroup *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4, *RadioGroup5, *RadioGroup6,
        *RadioGroup7, *RadioGroup8, *RadioGroup9, *RadioGroup10;
    TEdit *Emm, *Ecm, *Edm, *Em, *Ekm;
    TEdit *Emm2, *Ecm2, *Edm2, *Em2;
    TEdit *EditNpromm2, *EditNprocm2, *EditkNpromm2, *EditkNprocm2, *Editmbar, *Editbar, *EditPa, *EdithPa,
        *EditkPa, *EditMPa, *EditGPa;
    TEdit *EditNpromm, *EditdaNpromm, *EditkNpromm, *EditNprocm, *EditdaNprocm, *EditkNprocm;
    TEdit *Edit_C, *Edit_F, *Edit_K;

    void FormActivate(TObject* Sender);
    void FormResize(TObject* Sender);
    // Conversion of the family (the input edit's change handler).
    void convert(Family& family);
    // Input unit chosen: lines the input row up with the unit's output row.
    void input_unit_chosen(Family& family);
    // Output unit chosen: marks that unit's row.
    void output_unit_chosen(Family& family);

    Family& family(int kind) { return families_[size_t(kind)]; }

private:
    void build_family(int kind, int top);
    // Writes the empty-state text into the family's edits without converting.
    void show_empty_state(Family& family);
    std::vector<Family> families_;
    bool filling_ = false;
};

extern FormRef<Tumrechnung> umrechnung;
