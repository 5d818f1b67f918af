#pragma once
// The deformation components of the fire case; the recalculation writes
// them, the window adds the total deflection when it is shown.
#include "Forms.h"

#include <vector>

class TLabel;
class TPanel;

class Tverformung : public TForm {
public:
    Tverformung();

    TPanel* Panel14;  // deformation at 750 °C (row hidden)
    TPanel* Panel11;  // elastic base value, mm
    TPanel* Panel7;   // plastic with magnification, mm
    TPanel* Panel8;   // with the research allowance, mm
    TPanel* Panel15;  // total, mm

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // The window's texts in the language in force, and the rows laid out
    // to their height.
    void speak();

private:
    struct Row {
        TPanel* frame;
        TLabel* label;
        TPanel* value;
    };
    void lay_out();
    std::vector<Row> rows_;
    TLabel* note_ = nullptr;
};

extern FormRef<Tverformung> verformung;
