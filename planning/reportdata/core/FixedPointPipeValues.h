#pragma once
// The rules behind the pipe-data lines of the fixed-point reports (L-bend,
// U-bend, axial compensator, trestle) that convert or compose: units of the
// axial compensator's inputs, the prepared pipe lengths, the insulation and
// friction descriptions. Inputs are the texts the windows hold; numbers are
// read tolerantly (a text without a number counts as 0) and written with the
// locale's decimal separator.
#include <QString>

#include <array>

#include <functional>
#include <vector>

// Spring rate in kN/mm from the typed value and the unit list's index
// (0 N/mm, 1 kN/mm, 2 N/cm); an index outside the list keeps the value. The
// factors are the calculation's own, so report and result agree.
double fixed_point_spring_rate_kn_per_mm(double c, int unitIndex);
// The spring-rate line: "0.00 kN/mm".
QString fixed_point_spring_rate_text(const QString& typed, int unitIndex);

// Bellows cross-section in mm² from the typed value and its unit index
// (0 cm², anything else taken as mm²).
double fixed_point_bellows_area_mm2(double a, int unitIndex);
// The bellows line: "0 mm^2". Without a bellows area the compensator's
// thrust acts on the bore (times 1.3): the line then gives the area the
// thrust was computed with, FH / p (kN, bar), followed by " (" boreNote ")".
QString fixed_point_bellows_area_text(const QString& typed, int unitIndex, double thrustKn = 0,
                                      double pressureBar = 0, const QString& boreNote = QString());

// The lengths one module offers the report: effective pipe length L and leg
// length LA in m (edit texts), length change as the result panel shows it.
// The axial compensator has no leg.
struct FixedPointModuleLengths {
    QString length;        // m
    QString leg;           // m; ignored without a leg
    QString lengthChange;  // mm, the panel's caption as it stands
    bool hasLeg = true;
};

// What LB_L, LB_LA and LB_dx answer.
struct FixedPointPipeLengthTexts {
    QString L;    // "L = 0.#" in mm
    QString LA;   // "LA = 0.#" in mm; empty when the module has no leg
    QString dx;   // the length-change caption unchanged
};

// The prepared lengths: the modules in the order they are tested (the
// L-bend always first, then each flagged U-bend or axial compensator); the
// last one stands. An empty list gives empty texts.
FixedPointPipeLengthTexts fixed_point_pipe_lengths(const std::vector<FixedPointModuleLengths>& modules);

// True for the plastic pipe series of the pipe-line dialog (index 5 to 9):
// their "allowable stress" is the material factor C, printed without a unit.
bool fixed_point_is_plastic_series(int seriesIndex);

// Whether a bend's entered leg length (m, as typed) is shorter than the
// calculated minimum (m, as the module shows it): the check the module
// marks and the report names in words beside the leg length.
bool fixed_point_leg_short(const QString& leg, const QString& minimumLeg);

// The insulation as the pipe-line dialog describes it.
struct FixedPointInsulation {
    bool insulated = false;
    int jacket = -1;       // index of the dialog's jacket list; 3 none
    int material = -1;     // 0 mineral wool, 1 cellular glass, 2 elastomer
    QString thickness;     // the thickness list's text as shown
    // The texts of the first three jacket items as the module's dialog lists
    // them: the bends and the trestle name steel, aluminium and plastic
    // jackets, the axial compensator sheet metal, aluminium sheet and plastic.
    std::array<int, 3> jacketTexts{166, 165, 167};
};
// "without insulation" (text 192), or text 179 with the jacket and the
// material joined by " / ", then " - " and the thickness; text(n) gives
// the report's text n.
QString fixed_point_insulation_text(const FixedPointInsulation& insulation,
                                    const std::function<QString(int)>& text);

// The friction line: the coefficient in use, then " - " and the keyboard
// entry's name when the list's last item (index 9 or more) is chosen, else
// the chosen item's text from its fifth character on (the item begins with
// the coefficient in four characters).
QString fixed_point_friction_text(const QString& coefficient, int listIndex, const QString& listText,
                                  const QString& keyboardEntry);

// The trestle's total strut demand: four supports of the saw length, "0" + " mm".
QString trestle_total_saw_length_text(const QString& sawLength);
QString trestle_total_saw_length_text(double sawLength);
