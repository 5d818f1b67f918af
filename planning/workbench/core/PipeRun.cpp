/*
 * Turns one page of pipe run input into element rows. build_pipe_run works out the insulation
 * thickness once, then appends the restraints, the fixed bearing and the sliding bearings, and
 * last the pipe itself; the write mode can leave out either group. pipe_run_replaces has to name
 * the same row kinds for a mode as build_pipe_run writes, or old rows would stay beside the new
 * ones. The weight comes from the clamp builder's pipe_weight and stays 0 when only bearings are
 * written.
 */
#include "PipeRun.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double pipe_run_gravity = 9.81;   // m/s^2
}  // namespace

double pipe_series_modulus(int series)
{
    switch (series) {
    case 4: return 100000;   // copper
    case 5: return 170000;   // stainless steel
    default: return 210000;
    }
}

QString pipe_series_suffix(int series)
{
    switch (series) {
    case 4: return QStringLiteral(" Cu");
    case 5: return QStringLiteral(" V4A");
    default: return QString();
    }
}

QString pipe_series_table(int series)
{
    // The position in the array is the series index, so the order is fixed: series 2 gives
    // R031_10.
    static const char* const tables[] = {"R032_10", "R033_10", "R031_10", "R035_10", "R036_10", "R046_10"};
    return series >= 0 && series < 6 ? QLatin1String(tables[series]) : QString();
}

double pipe_run_insulation(double D, bool in_mm, const QString& value_text)
{
    const double v = parse_number(value_text);
    if (in_mm)
        return v;
    // Here D is capped and not the result, unlike in insulation_thickness: D 168.3 at 150 per cent
    // gives 150 mm, where the clamp's rule would stop at 100, or at 200 for item 3.
    return std::min(D, 100.0) * v / 100;
}

double pipe_run_weight(double D, double s, double rho_filling, bool insulated, double t, int insulation_item,
                       int jacket_item)
{
    // Over one metre the clamp builder's weight is the weight per metre.
    return pipe_weight(D, s, rho_filling, 1000, insulated, t, insulation_item, jacket_item).total;
}

bool pipe_run_replaces(PipeRunWrite mode, const QString& LK)
{
    const bool pipe = LK == QLatin1String("RLT");
    const bool bearing = LK == QLatin1String("LL") || LK == QLatin1String("FL") || LK == QLatin1String("FF");
    switch (mode) {
    case PipeRunWrite::all: return pipe || bearing;
    case PipeRunWrite::pipe: return pipe;
    case PipeRunWrite::bearings: return bearing;
    }
    // Reached only by a value outside the enumeration; nothing is then replaced.
    return false;
}

PipeRunResult build_pipe_run(const PipeRunInput& in)
{
    PipeRunResult r;
    const double D = in.pipe.D, s = in.pipe.s, L = in.length;
    const double level = parse_number(in.level_text);
    const QString level_shown = in.level_text;
    const double t_pipe = pipe_run_insulation(D, in.thickness_unit_item == 1, in.thickness_text);
    // Bearings carry 0 for a bare pipe, while the pipe row keeps t_pipe and tells the two cases
    // apart by W03.
    const double t_bearing = in.insulated ? t_pipe : 0.0;

    if (in.mode != PipeRunWrite::pipe) {
        const auto restraint = [&](double x, double direction) {
            r.rows.push_back({{"LK", QStringLiteral("FF")}, {"Text01", in.restraint_text},
                              {"Bauteil", in.clamping_text}, {"X", x}, {"X1", x}, {"Y", level}, {"Y1", level},
                              {"Richtung", direction}});
        };
        if (in.restraint_start)
            restraint(0, 0);
        if (in.restraint_end)
            restraint(L, 1);
        if (in.fixed_bearing) {
            const double x = std::trunc(parse_number(in.fixed_x_text));
            r.rows.push_back({{"LK", QStringLiteral("FL")}, {"Kurzzeichen", in.fixed_text},
                              {"Text01", QStringLiteral("FL_1")}, {"Bauteil", in.fixed_text}, {"X", x}, {"X1", x},
                              {"Y", level_shown}, {"Y1", level_shown}, {"Richtung", QStringLiteral("0")},
                              {"Kraft1", 0.0}, {"W05", t_bearing}});
        }
        if (in.sliding_bearings) {
            // A blank count is caught before StrToInt and means no bearings.
            const int n = in.sliding_count_text.trimmed().isEmpty() ? 0 : StrToInt(in.sliding_count_text.trimmed());
            const double x0 = in.sliding_x_text.trimmed().isEmpty() ? 0 : parse_number(in.sliding_x_text);
            // A blank, zero or negative spacing ends up as 10 mm, so each bearing lies beyond the
            // one before.
            const double dx = std::max(in.sliding_dx_text.trimmed().isEmpty() ? 0 : parse_number(in.sliding_dx_text),
                                       pipe_run_min_spacing);
            for (int i = 0; i < n; ++i) {
                // Start 500 and spacing 2000 give 500, 2500 and 4500 for LL_1 to LL_3.
                const double x = i * dx + x0;
                r.rows.push_back({{"LK", QStringLiteral("LL")}, {"Kurzzeichen", QStringLiteral("Loslager")},
                                  {"Text01", QStringLiteral("LL_") + FormatFloat(QStringLiteral("0"), i + 1)},
                                  {"Bauteil", in.sliding_text}, {"X", x}, {"X1", x}, {"Y", level_shown},
                                  {"Y1", level_shown}, {"Richtung", QStringLiteral("0")}, {"Kraft1", 0.0},
                                  {"W05", t_bearing}});
            }
        }
    }

    if (in.mode != PipeRunWrite::bearings) {
        const double rho = parse_number(in.density_text);
        r.weight = pipe_run_weight(D, s, rho, in.insulated, t_pipe, in.insulation_item, in.jacket_item);
        r.force = r.weight * pipe_run_gravity / 1000;
        // Only construction 0 puts the pipe row at its level, cut to whole mm (2500.7 gives 2500);
        // the others write 0.
        const QString y = in.construction == 0 ? FormatFloat(QStringLiteral("0"), std::trunc(level))
                                               : QStringLiteral("0");
        // XL1 is in metres and W19 is the empty weight of the whole run: 6000 mm at 10 kg/m gives
        // 6 and 60. Kraft1 is per metre. W13 keeps the typed thickness with W15 as its unit,
        // without the clamp row's minus sign for mm.
        r.rows.push_back({{"LK", QStringLiteral("RLT")}, {"Kurzzeichen", in.run_text}, {"Text01", in.name},
                          {"Bauteil", in.pipe.designation}, {"X", QStringLiteral("0")}, {"X1", QStringLiteral("0")},
                          {"Y", y}, {"Y1", y}, {"Richtung", QStringLiteral("0")}, {"W01", double(in.series)},
                          {"XL1", L / 1000}, {"XL2", D}, {"XL3", s}, {"W10", in.pipe.Wx}, {"W11", in.pipe.Ix},
                          {"W12", in.pipe.empty_weight}, {"W21", pipe_series_modulus(in.series)},
                          {"W19", L * in.pipe.empty_weight / 1000}, {"W02", double(in.filling)}, {"W04", rho},
                          {"W05", t_pipe}, {"W06", double(in.jacket_item)}, {"W13", parse_number(in.thickness_text)},
                          {"W14", double(in.insulation_item)}, {"W15", double(in.thickness_unit_item)},
                          {"W03", in.insulated ? 1.0 : 0.0}, {"Kraft1", r.force}});
    }
    return r;
}
