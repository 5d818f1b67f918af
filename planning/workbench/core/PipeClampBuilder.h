#pragma once
// The pipe clamp hung from the ceiling is not drawn element by element: its
// rows (ceiling, pipe with its weight per span, support element, one or two
// inclined universal joints, the user's forces) are built from the values
// of the workbench's pipe-clamp page. Plain values in, rows out; the window
// reads its controls, looks the rod up in the catalogue and writes the rows.
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

// Weight of a pipe over its span, kg, and its force, kN.
struct PipeWeight {
    double filling = 0;     // kg
    double pipe = 0;        // kg
    double insulation = 0;  // kg
    double jacket = 0;      // kg
    double total = 0;       // kg
    double force = 0;       // kN
};

// D outer diameter and s wall thickness in mm, rho_filling in kg/dm³,
// span in mm, t insulation thickness in mm; the material and jacket items
// of the insulation choices (0 mineral wool, 1 cellular glass, 2 rubber;
// 0 sheet steel, 1 aluminium, 2 plastic, 3 none; -1 none chosen).
PipeWeight pipe_weight(double D, double s, double rho_filling, double span, bool insulated, double t,
                       int insulation_item, int jacket_item);

// Insulation thickness t in mm and the value stored for it: the percentage
// of D (capped at 100 mm, or 200 mm for the fourth item), or in mm mode the
// typed thickness with -t stored.
struct InsulationThickness {
    double t = 0;
    double stored = 0;
};
InsulationThickness insulation_thickness(double D, bool mm_mode, const QString& thickness_text, int thickness_item);

// The support element of a designation (first nine characters of the
// chosen item; no match gives the first row).
struct SupportElement {
    QString key;
    QString rod;   // threaded rod in the catalogue
    double fn, mn, cn, l1;
};
const SupportElement& support_element(const QString& designation);

struct JointChoice {
    QString designation;   // "UG M10"
    int designation_tag = 0;
    QString connector;     // "M12"
    int connector_tag = 0;
    QString angle;         // "45°"
    int angle_tag = 0;
};

struct PipeClampInput {
    QString ceiling_text;   // y of the ceiling, mm
    QString pipe_y_text;    // y of the pipe axis, mm
    QString x_text;         // x of the pipe axis, mm
    QString d_text;         // outer diameter, mm, as shown
    QString s_text;         // wall thickness, mm, as shown
    QString density_text;   // filling density, "1,00 kg/dm^3"
    QString span_text;      // span carried by the clamp, mm
    QString clamp_length_text;  // "149 mm"
    QString clamp_record;   // "3;171;M10 x 30;" (empty beyond the largest clamp)
    QString smd_item;       // chosen support element
    bool left_joint = true, right_joint = true;
    JointChoice left, right;
    QString fx_text, fy_text;  // kN
    int medium = 0;            // 0 water, 1 gas, other: another medium
    bool insulated = false;
    bool thickness_in_mm = false;
    QString thickness_text;
    int thickness_item = -1, insulation_item = -1, jacket_item = -1;
    QString rohr_text;          // the word for the pipe row's label
    QString support_text;       // the word for the support element's label
    QString joint_text;         // the word for the joints' label
    // Section values of the support element's rod from the catalogue.
    double rod_wy = 0, rod_iy = 0, rod_g = 0;
};

using RowFields = std::vector<std::pair<QString, QVariant>>;

struct PipeClampResult {
    std::vector<RowFields> rows;
    QString level;          // the pipe height, the construction's new level
    double force_offset = 0;  // mm
    PipeWeight weight;
    bool clamp_missing = false;  // no clamp for this diameter: nothing built
};

PipeClampResult build_pipe_clamp(const PipeClampInput& in);
