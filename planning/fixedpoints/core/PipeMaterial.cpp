/*
 * Supplies the material values and insulation weight that the fixed-point calculations build on.
 * material_data starts from the metal button, lets a plastic series override it, and only then
 * derives the values used for calculating. Modulus and stress pass through their display text, so
 * the results agree with what the user reads.
 */
#include "PipeMaterial.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace {

// Truncation of a value that is a decimal on paper: the binary rounding of
// the products (0.34·300 = 101.99999999999999) must not cost a whole unit.
int truncate_decimal(double v)
{
    return static_cast<int>(std::trunc(std::round(v * 1e6) / 1e6));
}

}  // namespace

int allowable_stress_ferritic(double T)
{
    // The two lines meet at 250 °C, where both give 110. Below 50 °C the first exceeds 160 and the
    // cap takes over; from about 574 °C the result is 0 or negative, which callers have to handle.
    const double s = T <= 250 ? 160 - 0.25 * T + 12.5 : 110 - 0.34 * T + 85;
    const int v = truncate_decimal(s);
    return v > 160 ? 160 : v;
}

int allowable_stress_austenitic(double T)
{
    // Both lines give 97 at 300 °C, so there is no jump; the cap of 135 is reached at 50 °C and
    // below.
    const double s = T <= 300 ? 135 - 0.152 * T + 7.6 : 97 - 0.055 * T + 16.5;
    const int v = truncate_decimal(s);
    return v > 135 ? 135 : v;
}

bool is_plastic_series(int series)
{
    return series >= 5 && series <= 9;
}

MaterialData material_data(MetalButton metal, int series, double T_inst, double T_op)
{
    MaterialData m;
    const double a1 = 11.9 + (T_inst - 20) / 100;
    const double a2 = 11.9 + (T_op - 20) / 100;
    // Mean of the coefficients at the two temperatures: 20 °C and 120 °C give 11.9 and 12.9, so
    // 12.4. Austenitic steel, copper and plastics replace it below.
    m.alpha = a1 + (a2 - a1) / 2;
    m.eText = FormatFloat(QStringLiteral("0"), 205);
    m.isStress = metal != MetalButton::None;

    switch (metal) {
    case MetalButton::Ferritic:
        m.panelValue = allowable_stress_ferritic(T_op);
        m.operatingMark = T_op > 300 ? TemperatureMark::Red : TemperatureMark::Normal;
        break;
    case MetalButton::Austenitic:
        m.alpha = 17;
        m.panelValue = allowable_stress_austenitic(T_op);
        m.operatingMark = T_op > 500 ? TemperatureMark::Red : TemperatureMark::Normal;
        break;
    case MetalButton::Copper:
        m.alpha = 17;
        m.eText = QStringLiteral("120");
        m.panelValue = 35;
        break;
    case MetalButton::None:
        break;
    }

    const QString dec(FormatSettings().DecimalSeparator);
    if (series == 5 || series == 6) {
        m.alpha = 200, m.eText = QStringLiteral("1") + dec + QStringLiteral("0"), m.panelValue = 26;
    } else if (series == 7) {
        m.alpha = 150, m.eText = QStringLiteral("1") + dec + QStringLiteral("2"), m.panelValue = 30;
    } else if (series == 8 || series == 9) {
        m.alpha = 80, m.eText = QStringLiteral("3") + dec + QStringLiteral("0"), m.panelValue = 33.5;
    }

    // Must stay after the series block, or a plastic pipe would calculate with the metal's
    // expansion; 200 becomes 0.0002 per K.
    m.alphaK = m.alpha * 1e-6;
    m.E = parse_number(m.eText);
    // The calculation reads the allowable stress back from its "0" text, so
    // PVC's 33.5 counts as 34.
    m.sigma = parse_number(FormatFloat(QStringLiteral("0"), m.panelValue));
    return m;
}

InsulationResult insulation_weight(double D, const InsulationInput& in)
{
    InsulationResult r;
    r.Da = D;
    if (!in.insulated)
        return r;
    // A pipe of D = 168.3 at 50 % gets 50 mm, one of 60.3 at 100 % gets 60.3 mm. With no unit
    // chosen t stays 0 and Da equals D.
    if (in.unitIndex == 0) {
        r.t = std::min(D, 100.0) * in.thickness / 100;
        r.Da = D + 2 * r.t;
    } else if (in.unitIndex == 1) {
        r.t = in.thickness;
        r.Da = D + 2 * r.t;
    }
    double rhoI = 0.1;   // kg per metre and mm² (0.0001 is 100 kg/m³)
    switch (in.materialIndex) {
    case 0: rhoI = 0.0001; break;
    case 1: rhoI = 0.000165; break;
    case 2: rhoI = 0.0001; break;
    default: break;
    }
    double rhoJ = 0;
    switch (in.jacketIndex) {
    case 0: rhoJ = 0.00785; break;
    case 1: rhoJ = 0.0027; break;
    case 2: rhoJ = 0.001; break;
    default: break;
    }
    // 0.7854 stands for π/4; the jacket is a 1 mm sheet with outer diameter Da.
    r.weight = (r.Da * r.Da - D * D) * 0.7854 * rhoI
               + (r.Da * r.Da - (r.Da - 2) * (r.Da - 2)) * 0.7854 * rhoJ;
    return r;
}

double percent_of_thickness_item(const QString& text)
{
    // Up to four characters lose the two of " %", longer texts the seven of " % EnEV": "100 %
    // EnEV" has ten and leaves "100".
    const QString number = text.length() < 5 ? text.left(text.length() - 2) : text.left(text.length() - 7);
    return StrToFloat(number);
}
