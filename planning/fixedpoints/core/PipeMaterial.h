#pragma once
// Material values of a pipe at the two temperatures of a fixed-point job and
// the weight of its insulation. Plain inputs, plain results; the windows
// read their controls into these inputs and write the results back.
//
// Units: temperatures in °C, α in 10⁻⁶/K, αK in 1/K, E in kN/mm²,
// allowable stress in N/mm², diameters in mm, weights in kg/m.
#include <QString>

// The pressed metal button of a bend window.
enum class MetalButton { None, Ferritic, Austenitic, Copper };

// Whole N/mm², truncated toward zero, capped at 160 (ferritic) or 135
// (austenitic); no lower cap. The lines are evaluated as exact decimals:
// 0.34·300 is 102, so 300 °C gives 93 and not the 92 that a binary product
// just below 102 would truncate to.
int allowable_stress_ferritic(double T);
int allowable_stress_austenitic(double T);

enum class TemperatureMark { Unchanged, Normal, Red };

struct MaterialData {
    double alpha = 0;        // 10⁻⁶/K, shown as general number text
    double alphaK = 0;       // 1/K
    QString eText;           // modulus text as shown: "205", "120", "1,0" ...
    double E = 0;            // kN/mm², the value of eText
    double panelValue = 0;   // allowable stress or material factor C before formatting
    double sigma = 0;        // the value the calculation reads back from the "0" text
    bool isStress = true;    // caption "Zulässige Spannung" and unit shown, else "Faktor C"
    TemperatureMark operatingMark = TemperatureMark::Unchanged;   // colour of the operating temperature
};

// Material of a bend module: metals by the pressed button, plastics by the
// series index of the pipe-line dialog (5, 6 HDPE/PE, 7 PP, 8, 9 PVC), which
// wins over the button. Texts use the current decimal separator.
MaterialData material_data(MetalButton metal, int series, double T_inst, double T_op);

// True for the plastic series of the bend dialogs (5 to 9).
bool is_plastic_series(int series);

// Insulation of a pipe as the pipe-line dialog describes it.
struct InsulationInput {
    bool insulated = false;     // "mit Isolierung"
    int unitIndex = -1;         // 0 percent, 1 mm, -1 none chosen
    double thickness = 0;       // percent or mm, by unitIndex
    int materialIndex = -1;     // 0 mineral wool, 1 cellular glass, 2 rubber
    int jacketIndex = -1;       // 0 steel, 1 aluminium, 2 plastic, 3 none
};

struct InsulationResult {
    double t = 0;      // insulation thickness, mm
    double Da = 0;     // outer diameter of the insulation, mm
    double weight = 0; // insulation plus 1 mm jacket, kg/m
};

// Weight per metre of insulation and jacket on a bare pipe of outer
// diameter D (mm). In percent the pipe counts with at most 100 mm.
InsulationResult insulation_weight(double D, const InsulationInput& in);

// The percentage of a percent item of the thickness list: "25 %" → 25,
// "100 % EnEV" → 100. Converts strictly: raises EConvertError on a text that
// is no such item.
double percent_of_thickness_item(const QString& text);
