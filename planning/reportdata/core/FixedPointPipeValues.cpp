#include "FixedPointPipeValues.h"

#include "AxialCompensator.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

double fixed_point_spring_rate_kn_per_mm(double c, int unitIndex)
{
    return unitIndex >= 0 && unitIndex <= 2 ? spring_rate_kn_per_mm(c, unitIndex) : c;
}

QString fixed_point_spring_rate_text(const QString& typed, int unitIndex)
{
    return FormatFloat(QStringLiteral("0.00 kN/mm"), fixed_point_spring_rate_kn_per_mm(parse_number(typed), unitIndex));
}

double fixed_point_bellows_area_mm2(double a, int unitIndex)
{
    return unitIndex == 0 ? a * 100 : a;
}

QString fixed_point_bellows_area_text(const QString& typed, int unitIndex, double thrustKn, double pressureBar,
                                      const QString& boreNote)
{
    const double typedMm2 = fixed_point_bellows_area_mm2(parse_number(typed), unitIndex);
    if (typedMm2 > 0 || pressureBar <= 0)
        return FormatFloat(QStringLiteral("0 mm^2"), typedMm2);
    // 1 bar on 1 mm^2 is 0.1 N: A = FH * 1000 / (p * 0.1).
    return FormatFloat(QStringLiteral("0 mm^2"), thrustKn * 10000 / pressureBar) + QStringLiteral(" (") + boreNote
           + QLatin1Char(')');
}

FixedPointPipeLengthTexts fixed_point_pipe_lengths(const std::vector<FixedPointModuleLengths>& modules)
{
    FixedPointPipeLengthTexts t;
    if (modules.empty())
        return t;
    const FixedPointModuleLengths& m = modules.back();
    t.L = FormatFloat(QStringLiteral("L = 0.#"), parse_number(m.length) * 1000);
    // The axial compensator has no leg: its edit in that place holds the
    // spring rate, which is no length.
    if (m.hasLeg)
        t.LA = FormatFloat(QStringLiteral("LA = 0.#"), parse_number(m.leg) * 1000);
    t.dx = m.lengthChange;
    return t;
}

bool fixed_point_is_plastic_series(int seriesIndex)
{
    return seriesIndex >= 5 && seriesIndex <= 9;
}

bool fixed_point_leg_short(const QString& leg, const QString& minimumLeg)
{
    return parse_number(leg) < parse_number(minimumLeg);
}

QString fixed_point_insulation_text(const FixedPointInsulation& insulation, const std::function<QString(int)>& text)
{
    if (!insulation.insulated)
        return text(192);
    QString s = text(179);
    if (insulation.jacket >= 0 && insulation.jacket < 3)   // 3: no jacket
        s += QStringLiteral(" / ") + text(insulation.jacketTexts[size_t(insulation.jacket)]);
    switch (insulation.material) {
    case 0: s += QStringLiteral(" / ") + text(175); break;
    case 1: s += QStringLiteral(" / ") + text(101); break;
    case 2: s += QStringLiteral(" / ") + text(130); break;
    default: break;
    }
    return s + QStringLiteral(" - ") + insulation.thickness;
}

QString fixed_point_friction_text(const QString& coefficient, int listIndex, const QString& listText,
                                  const QString& keyboardEntry)
{
    if (listIndex >= 9)
        return coefficient + QStringLiteral(" - ") + keyboardEntry;
    return coefficient + listText.mid(4);
}

QString trestle_total_saw_length_text(const QString& sawLength)
{
    return trestle_total_saw_length_text(parse_number(sawLength));
}

QString trestle_total_saw_length_text(double sawLength)
{
    return FormatFloat(QStringLiteral("0"), sawLength * 4) + QStringLiteral(" mm");
}
