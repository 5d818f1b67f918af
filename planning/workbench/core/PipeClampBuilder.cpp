/*
 * Turns the texts and choices of one pipe clamp into a list of element rows. build_pipe_clamp
 * first reads the clamp record and gives up with no rows if that fails; otherwise it parses the
 * numbers and appends the ceiling, the pipe, the support element, the chosen joints and the
 * non-zero forces, in that order. The insulation thickness has to be known before the weight,
 * since the weight, the pipe row and the force offset use it. pipe_weight also serves the pipe
 * run, so a change to it alters both calculations.
 */
#include "PipeClampBuilder.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace {

// The two values of pi serve separate results: this one goes into the weights, pi_angle only into
// the length of the inclined joints.
constexpr double pi_weight = 3.14;       // as the weight tables of the catalogue use it
constexpr double pi_angle = 3.1416;
constexpr double steel_density = 7.85;   // kg/dm³
constexpr double gravity = 9.81;         // m/s²
constexpr double jacket_thickness = 1;   // mm
constexpr double force_clearance = 250;  // mm beyond the insulation
constexpr double joint_lift = 2;         // mm above the clamp's top

double insulation_density(int item)
{
    switch (item) {
    case 0: return 0.1;     // mineral wool
    case 1: return 0.165;   // cellular glass
    case 2: return 0.1;     // rubber
    // An unset choice (-1) ends here, so the insulation then weighs nothing, while an unset jacket
    // counts as sheet steel.
    default: return 0;
    }
}

double jacket_density(int item)
{
    switch (item) {
    case 1: return 2.7;     // aluminium
    case 2: return 1.0;     // plastic
    case 3: return 0;       // none
    default: return 7.85;   // sheet steel, also when nothing is chosen
    }
}

struct JointValues {
    double fstzul, cl;
};

JointValues joint_values(const QString& designation)
{
    if (designation == QLatin1String("UG M8"))
        return {5.8, 3.0};
    if (designation == QLatin1String("UG M10"))
        return {8.0, 3.5};
    if (designation == QLatin1String("UG M12") || designation == QLatin1String("UG M16"))
        return {13.0, designation.endsWith(QLatin1String("12")) ? 6.0 : 6.5};
    return {5.0, 5.0};
}

int connector_index(const QString& connector)
{
    const QStringList threads = {QStringLiteral("M10"), QStringLiteral("M12"), QStringLiteral("M16"),
                                 QStringLiteral("G1/2\""), QStringLiteral("G3/4\""), QStringLiteral("G1\"")};
    const int i = int(threads.indexOf(connector));
    // An unknown thread is stored as index 0, the same as M10.
    return i < 0 ? 0 : i;
}

double trunc_mm(double v) { return std::trunc(v); }

}  // namespace

PipeWeight pipe_weight(double D, double s, double rho_filling, double span, bool insulated, double t,
                       int insulation_item, int jacket_item)
{
    PipeWeight w;
    const double d = D - 2 * s;
    // Area in mm² times span in mm gives mm³; 1e-6 turns that into dm³ to suit the densities. For
    // D 114.3, s 3.6, a filling of 1.0 and a span of 1000, per is 0.000785: about 9.00 kg of
    // filling, 9.82 kg of steel and 0.185 kN without insulation.
    const double per = pi_weight / 4 * span / 1e6;
    w.filling = d * d * rho_filling * per;
    w.pipe = (D * D - d * d) * steel_density * per;
    if (insulated) {
        const double Da = D + 2 * t;
        w.insulation = (Da * Da - D * D) * insulation_density(insulation_item) * per;
        // The jacket is reckoned as a thin sheet, circumference times 1 mm times span, not as a
        // difference of two circles.
        w.jacket = Da * jacket_density(jacket_item) * pi_weight * jacket_thickness * span / 1e6;
    }
    w.total = w.filling + w.pipe + w.insulation + w.jacket;
    w.force = w.total * gravity / 1000;
    return w;
}

InsulationThickness insulation_thickness(double D, bool mm_mode, const QString& thickness_text, int thickness_item)
{
    InsulationThickness r;
    const double typed = parse_number(thickness_text);
    if (mm_mode) {
        r.t = typed;
        // The minus sign marks a thickness in mm: 50 typed gives t 50 and stored -50, where 50 per
        // cent stores +50. No cap applies in this mode.
        r.stored = -typed;
        return r;
    }
    r.stored = typed;
    r.t = D * typed / 100;
    // An unset item (-1) also falls under this cap. D 168.3 at 80 per cent would give 134.64, so t
    // becomes 100 while stored keeps 80.
    if (thickness_item < 3 && r.t > 100)
        r.t = 100;
    if (thickness_item == 3 && r.t > 200)
        r.t = 200;
    return r;
}

const SupportElement& support_element(const QString& designation)
{
    static const std::vector<SupportElement> table = {
        {QStringLiteral("SMD M10"), QStringLiteral("GW M10"), 2.4, 0.11, 15, 71},
        {QStringLiteral("SMD M12"), QStringLiteral("GW M12"), 2.4, 0.11, 15, 71},
        {QStringLiteral("SMD M16"), QStringLiteral("GW M16"), 4.3, 0.2, 15, 65},
        {QStringLiteral("SMD G 1/2"), QStringLiteral("G 1/2\""), 4.5, 0.21, 15, 60},
        {QStringLiteral("SMD G 3/4"), QStringLiteral("G 3/4\""), 6.5, 0.3, 15, 60},
    };
    // Nine characters are the length of the longest keys, so SMD G 1/2 still matches with an inch
    // mark behind it.
    const QString key = designation.left(9);
    for (const SupportElement& e : table)
        if (e.key == key)
            return e;
    return table.front();
}

PipeClampResult build_pipe_clamp(const PipeClampInput& in)
{
    PipeClampResult r;
    // Field 0 of the clamp record places the joints; a pipe larger than the
    // largest clamp has none, and nothing may be built for it.
    bool f0_ok = true;
    double f0_value = 0;
    try {
        // The check relies on an exception for unreadable text, so this field must not go through
        // a reader that returns a number instead.
        f0_value = StrToFloat(extract_field(in.clamp_record, 0).trimmed());
    } catch (...) {
        f0_ok = false;
    }
    if (!f0_ok) {
        r.clamp_missing = true;
        return r;
    }

    const double yc = parse_number(in.ceiling_text);
    const double yp = parse_number(in.pipe_y_text);
    const double x = parse_number(in.x_text);
    const double D = parse_number(in.d_text);
    const double s = parse_number(in.s_text);
    // Six characters cover a number like 1,00 and keep the 3 of kg/dm^3 away from the parser.
    const double rho = parse_number(in.density_text.left(6));
    const double span = std::trunc(parse_number(in.span_text));
    const double lc = parse_number(in.clamp_length_text);
    r.level = in.pipe_y_text;

    r.rows.push_back({{"LK", "WD"}, {"Text01", ""}, {"Bauteil", "Decke"}, {"X", 0.0}, {"Y", yc}, {"W06", 8.0},
                      {"W04", yc}, {"X1", 0.0}, {"Y1", yc}, {"Kurzzeichen", "WaD"}});

    const InsulationThickness ins = insulation_thickness(D, in.thickness_in_mm, in.thickness_text, in.thickness_item);
    r.weight = pipe_weight(D, s, rho, span, in.insulated, ins.t, in.insulation_item, in.jacket_item);
    const QString d_shown = in.d_text.trimmed(), s_shown = in.s_text.trimmed();
    // W13 holds the thickness as typed (negative for mm), W27 the resulting mm and W28 the mode. X
    // and Y are cut to whole mm, but W24 keeps the exact height.
    r.rows.push_back({{"W24", yp}, {"Kurzzeichen", in.rohr_text}, {"Text01", ""}, {"XL1", parse_number(d_shown)},
                      {"XL2", parse_number(s_shown)}, {"W04", parse_number(in.span_text)},
                      {"Bauteil", QStringLiteral("S ") + d_shown + QStringLiteral(" x ") + s_shown}, {"W05", 1.0},
                      {"W12", 1.0}, {"W10", 1.0}, {"W02", 7.85}, {"W08", std::round(rho * 100) / 100},
                      {"W01", double(in.medium == 0 ? 0 : in.medium == 1 ? 1 : 2)}, {"W03", in.insulated ? 1.0 : 0.0},
                      {"Richtung", 0.0}, {"W07", 0.0}, {"X1", trunc_mm(x)}, {"X", trunc_mm(x)}, {"Y1", trunc_mm(yp)},
                      {"Y", trunc_mm(yp)}, {"LK", "RR"}, {"W06", double(in.jacket_item)}, {"W13", ins.stored},
                      {"W14", double(in.insulation_item)}, {"W28", in.thickness_in_mm ? 1.0 : 0.0},
                      {"W26", double(in.thickness_item)}, {"W27", ins.t}, {"Kraft1", r.weight.force}});

    const SupportElement& smd = support_element(in.smd_item);
    // Height from the top of the bare pipe to the ceiling: 3000 - 2500 - 57.15 gives 442.
    const double hs = std::trunc(yc - yp - D / 2);
    r.rows.push_back({{"W22", 0.0}, {"Kurzzeichen", in.support_text}, {"Text01", "Rohrschelle"},
                      {"Bauteil", in.smd_item.left(9)}, {"LK", "SMD"}, {"X1", trunc_mm(x)}, {"Y1", trunc_mm(yc)},
                      {"Y", trunc_mm(yc)}, {"X", trunc_mm(x)}, {"Richtung", 10.0}, {"XL1", hs},
                      {"Kraft1", smd.fn}, {"Kraft3", smd.mn}, {"W10", smd.cn}, {"W01", in.rod_wy},
                      {"W02", in.rod_iy}, {"W03", in.rod_g}, {"W04", smd.l1}});

    const double h = std::trunc(yc - yp);
    const auto joint = [&](const JointChoice& j, bool left) {
        // The joints sit half a clamp length either side of the axis: x 1000 and lc 149 give 925
        // and 1074.
        const double xj = std::trunc(left ? x - lc / 2 : x + lc / 2);
        const double yj = std::trunc(std::trunc(yp) + f0_value + joint_lift);
        const double alpha = std::trunc(parse_number(j.angle));
        // The height is the side opposite the angle, so the slanted length is h / sin: 500 at 45°
        // gives 707. The angle must not be zero.
        const double lj = std::trunc(h / std::sin(alpha * pi_angle / 180));
        const JointValues v = joint_values(j.designation);
        // Richtung 12 and 13 are the codes for which shift_row_level measures UG rows up to the
        // ceiling. The designation tag is divided as a double (5800 gives 5.8), the connector tag
        // as an integer, which drops the remainder.
        r.rows.push_back({{"W24", parse_number(in.pipe_y_text)}, {"Kurzzeichen", in.joint_text},
                          {"Text01", "UG-Rohrschelle"}, {"Bauteil", j.designation}, {"LK", "UG"}, {"X1", xj},
                          {"X", xj}, {"Y1", yj}, {"Y", yj}, {"Richtung", left ? 12.0 : 13.0}, {"Kraft1", v.fstzul},
                          {"W01", j.designation_tag / 1000.0}, {"W02", double(j.connector_tag / 1000)},
                          {"W03", h - f0_value - joint_lift}, {"XL1", lj}, {"W08", double(connector_index(j.connector))},
                          {"W11", alpha}, {"W10", v.cl}, {"W13", double(j.angle_tag)}});
    };
    if (in.left_joint)
        joint(in.left, true);
    if (in.right_joint)
        joint(in.right, false);

    r.force_offset = D / 2 + ins.t + force_clearance;
    const double fy = parse_number(in.fy_text), fx = parse_number(in.fx_text);
    const double level = parse_number(r.level);
    if (fy != 0) {
        // With D 114.3, t 50 and yp 2500 the offset is 357.15, yf is cut from 2142.85 to 2142, and
        // W01 becomes 358.
        const double yf = std::trunc(yp - r.force_offset);
        r.rows.push_back({{"LK", "KF"}, {"Kurzzeichen", "Kraft"}, {"Text01", ""}, {"Bauteil", "Kraft"},
                          {"X1", trunc_mm(x)}, {"X", trunc_mm(x)}, {"Y1", yf}, {"Y", yf}, {"Richtung", 0.0},
                          {"Kraft1", fy}, {"W01", level - yf}, {"ZN", "01"}});
    }
    if (fx != 0) {
        const double xf = std::trunc(x - r.force_offset);
        // A sideways force goes into Kraft2 with its sign, rounded to two decimals; Richtung
        // repeats the sign as 1 for negative.
        r.rows.push_back({{"Kraft1", 0.0}, {"Kraft2", std::round(fx * 100) / 100}, {"XL1", 0.0},
                          {"Kurzzeichen", "Kraft"}, {"Bauteil", "Kraft"}, {"X1", xf}, {"X", xf}, {"Y", level},
                          {"Y1", level}, {"Text01", ""}, {"Richtung", fx < 0 ? 1.0 : 0.0}, {"LK", "MOK"}});
    }
    return r;
}
