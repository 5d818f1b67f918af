#pragma once
// What the pipe form computes without a window: the pipe series, the load
// of one support, the span check, the preview sizes, the carrier of a pipe
// and the values of its element row. Plain inputs, plain results.
//
// Units: lengths in mm, densities in kg/dm³, masses in kg, forces in kN
// unless a name says otherwise. π is taken as 3.14, as the stored loads of
// existing constructions were computed with it.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pipes {

// ---------------------------------------------------------------- series

// The series at a list position of the pipe form: 15 positions, or 17 with
// the sprinkler series (inserted after position 11).
struct PipeSeries {
    QString table;        // catalogue table; empty for the user's own list
    QString material;     // "St", "Cu", ... ; empty for the user's own list
    int code = 0;         // W12
    int special = -1;     // W11; -1 when not written
    bool sprinkler = false;
    bool user = false;
};
int pipe_series_count(bool sprinklerOption);
PipeSeries pipe_series(int index, bool sprinklerOption);

// The material list of the form's hidden ComboBox2, and the position of a
// material in it (-1 when absent).
const QStringList& pipe_materials();
int pipe_material_index(const QString& material);
// Density of a pipe material; 7.85 for any other text.
double pipe_material_density(const QString& material);
// The material code stored in W10; nothing for a text outside the table.
std::optional<int> pipe_material_code(const QString& material);
// The material of a user list row by its index field: 0 St, 1 VA, 2 Cu,
// 3 CuNiFe, 4 Kunststoff; empty for any other number. A field that is
// empty or no whole number reads as steel.
QString user_pipe_material(const QString& indexField);

// A line of the user's pipe list as the grid columns 0..12 hold it.
QStringList user_pipe_cells(const QString& line);

// ------------------------------------------------------------------ load

// Insulation thickness from the thickness entry: p mm in millimetre mode;
// p % of `start` in percent mode, cut to 100 mm for list positions 0..2
// and to 200 mm for position 3.
double insulation_thickness(double start, double p, int unit, int thicknessIndex);

struct PipeLoadInput {
    double D = 0, s = 0, L = 1000;
    double pipeDensity = 7.85, mediumDensity = 1;
    bool insulated = false;
    int unit = 0;              // 0 percent, 1 mm
    double thicknessEntry = 0; // the number of the thickness text
    int thicknessIndex = 2;
    int materialIndex = 2;     // insulation material
    int jacketIndex = 0;
    bool sprinkler = false;    // a sprinkler series with the option on
    bool vds = true;           // VdS (1.4) or FM (2.0)
    double safetyFactor = 1;
};
struct PipeLoad {
    double t = 0;      // insulation thickness
    double mass = 0;   // kg over the span
    double G = 0;      // kN
    int newtons = 0;   // Trunc((G + 0.0005) · 1000)
};
// The load in whole newtons as the form keeps it: Trunc((G + 0.0005) · 1000).
int load_newtons(double G);
// The load that one support carries, shown by the pipe form. The
// insulation thickness counts from D only while insulated; in millimetre
// mode it is the entry either way.
PipeLoad pipe_load(const PipeLoadInput& in);
// The weight per span written into the pipe row: the same without the
// safety factor, with the thickness always from D.
PipeLoad pipe_row_weight(const PipeLoadInput& in);

// ------------------------------------------------------------ span check

// Whether the span check applies to a series (and the material of the
// last computation).
bool span_check_applies(int series, bool sprinklerOption, const QString& material);
// Modulus of elasticity in N/mm² of a series.
double pipe_modulus(int series, bool sprinklerOption);
// The span in m that a pipe can bridge under the line load q (N/m): the
// smaller of the deflection span (L/1000) and the stress span (40 N/mm²).
// Ix in cm⁴, Wx in cm³. Nothing for a line load of 0 or less: no check.
std::optional<double> allowed_span_m(double E, double Ix, double Wx, double q);
// The old program's cube root: from √x down in steps of 0.1 until r³ ≤ x.
double stepped_cube_root(double x);

// --------------------------------------------------------------- preview

struct PreviewSize {
    int width = 0, height = 0;
    int x = 0, y = 0;   // the fastening point in the picture
};
// Scale S in percent, orientation 0..3, distance a; offset as the form
// computes it for a distance of 0.
PreviewSize pipe_preview_size(double D, double t, double a, double S, int orientation, double offset);

// Height of a pipe snapped to a portal level, or nothing. Levels 1..3 with
// their heights and existence; d the distance to compare (ceiling minus
// cursor, or the cursor height on the floor).
std::optional<int> snapped_level_height(const int (&levels)[3], const bool (&exists)[3], double d);

// ---------------------------------------------------------------- carrier

// The rows of the element table that the carrier search reads.
struct CarrierRow {
    QString LK, Bauteil, Text02;
    double Y = 0, XL2 = 0, W01 = 0, Richtung = 0;
};

struct TPipeCarrier {
    bool accepted = true;
    int carrier_y = 0;
    int carrier_direction = -1;
    QString carrier_designation;
    double attachment_height = 0;
    int level = 0;
    int message = 0;          // text number of the refusal (353 or 1107); 0 none
    std::optional<double> supportY;   // a support element's y for the form's Edit6
};

struct CarrierInput {
    int kind = 0;             // construction orientation code 0, 1, 2
    int portal = 0;           // 0 none, 1 hung from the ceiling, 2 on the floor
    int orientation = 0;
    QString xText, yText;
    QString memberPrefix;     // first three characters of the carrying member
    double memberX = 0;       // lagex0
    int ceilingY = 0;         // Tdatenformular.Edit3
    double railLength = 0;    // MS_Lang
    int portalSpan = 1000;
    int levelHeight[3] = {0, 0, 0};
    int levelDepth[3] = {100, 100, 100};
    bool levelExists[3] = {false, false, false};
};

TPipeCarrier resolve_pipe_carrier(const CarrierInput& in, const std::vector<CarrierRow>& rows);

// ------------------------------------------------------------- pipe row

// Arm code of the carrier's designation (W15).
int arm_code(const QString& designation);
// Whether the carrying member is a support element or a threaded rod on
// which the pipe sits directly (orientation and distance then 0).
bool pipe_sits_on_member(const QString& member);
// "Rohr 108 x 3" when the designation of the size is empty.
QString pipe_designation(const QString& sizeDesignation, const QString& pipeWord, double D, double s);

// The member class of the capacity check over the element rows in their
// order (a later match replaces an earlier one): 0 none, 1 beam, 2 rail
// or frame profile, 3 portal level member.
struct MemberRow {
    QString LK, Bauteil;
};
int member_class(const std::vector<MemberRow>& rows);
// The point-load limit in kN: 30 (10 in the customer edition), or for a
// rail the capacity caption without its unit.
double point_load_limit(int memberClass, bool customerEdition, const QString& railCapacityCaption);

}  // namespace pipes
