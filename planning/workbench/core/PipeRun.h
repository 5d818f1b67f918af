#pragma once
// A straight pipe run lying on statics bearings, entered on one page of the
// workbench: the pipe of a catalogue series, its filling and insulation, a
// restraint at either end, one fixed bearing and a row of equally spaced
// sliding bearings. Plain values in, the element rows to write out.
#include "PipeClampBuilder.h"

#include <QString>

// The closest spacing of the sliding bearings, mm: closer ones would pile up.
constexpr double pipe_run_min_spacing = 10;

// One pipe of a catalogue series, as the page's grid lists it.
struct PipeRunPipe {
    QString designation;     // "114,3 x 3,6"
    double D = 0;            // outer diameter, mm
    double s = 0;            // wall thickness, mm
    double Ix = 0;           // second moment of area, cm^4
    double Wx = 0;           // section modulus, cm^3
    double empty_weight = 0; // kg/m
};

// Elastic modulus of a series, N/mm^2 (0-3 steel, 4 copper, 5 stainless).
double pipe_series_modulus(int series);
// The material suffix the canvas shows beside the member ("", " Cu", " V4A").
QString pipe_series_suffix(int series);
// The catalogue table of a series ("R032_10" ...), empty outside 0-5.
QString pipe_series_table(int series);

// Insulation thickness, mm: a percentage of D (D capped at 100 mm) or the
// typed millimetres; the typed value is read tolerantly.
double pipe_run_insulation(double D, bool in_mm, const QString& value_text);

// Weight of the filled (and insulated) pipe per metre, kg/m; pi is 3.14 and
// the wall is steel (7.85 kg/dm^3) for every series, as the catalogue's
// weight tables reckon.
double pipe_run_weight(double D, double s, double rho_filling, bool insulated, double t, int insulation_item,
                       int jacket_item);

// Write modes of the page: everything, the pipe only, the bearings only.
enum class PipeRunWrite { all = 0, pipe = 1, bearings = 2 };

// Whether a row of kind LK goes before the new rows are written.
bool pipe_run_replaces(PipeRunWrite mode, const QString& LK);

struct PipeRunInput {
    PipeRunWrite mode = PipeRunWrite::all;
    int series = 0;              // index of the series list
    PipeRunPipe pipe;
    int length = 0;              // L, mm
    QString name;                // designation of the run (at most 6 characters)
    int filling = 0;             // 0 water, 1 gas, 2 another medium
    QString density_text;        // kg/dm^3
    int insulation_item = 2;     // 0 mineral wool, 1 cellular glass, 2 rubber
    int jacket_item = 0;         // 0 sheet steel, 1 aluminium, 2 plastic
    QString thickness_text;      // thickness value
    int thickness_unit_item = 0; // 0 "%", 1 "mm"
    bool insulated = false;
    bool restraint_start = false, restraint_end = false;
    bool fixed_bearing = false;
    QString fixed_x_text;        // mm
    bool sliding_bearings = false;
    QString sliding_x_text, sliding_count_text, sliding_dx_text;
    QString level_text;          // the construction level, mm
    int construction = 0;        // 0 wall kinds, above 0 ceiling and floor kinds
    // Texts of the rows in the current language.
    QString restraint_text;      // "Feste Einspannung"
    QString clamping_text;       // "Einspannung"
    QString fixed_text;          // "Festlager"
    QString sliding_text;        // "Loslager"
    QString run_text;            // "Rohrleitung auf Statiklager"
};

struct PipeRunResult {
    std::vector<RowFields> rows;  // in the order they are appended
    double weight = 0;            // kg/m of the pipe row
    double force = 0;             // kN/m of the pipe row
};

PipeRunResult build_pipe_run(const PipeRunInput& in);
