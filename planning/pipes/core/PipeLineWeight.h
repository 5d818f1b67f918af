#pragma once
// Weight per metre of the pipe chosen in a pipe-line data dialog: the pipe
// wall, its content and, while insulated, the insulation and a jacket of
// 1 mm sheet. Diameters in mm, densities in kg/dm³, result in kg per metre.
// π is taken as 3.14, as the printed results of the fixed-point modules
// always were.

// Density of the insulation material by its list position (0 mineral wool,
// 1 cellular glass, 2 rubber foam); 0 for any other position.
double insulation_material_density(int index);
// Density of the jacket by its list position (0 steel sheet, 1 aluminium
// sheet, 2 plastic, 3 none); steel for any other position.
double jacket_density(int index);

// The density of an other medium that a pipe-line dialog takes, kg/dm³:
// from 0 up to 25, above any filling a pipe carries (mercury 13,6).
inline constexpr double kMediumDensityMax = 25;

struct PipeLineInput {
    double D = 0;               // outside diameter, mm
    double s = 0;               // wall thickness, mm
    double wallDensity = 7.85;  // of the series
    double mediumDensity = 1;   // of the content
    bool insulated = false;
    int unit = 0;               // thickness in 0 percent of D, 1 millimetres
    double thickness = 0;       // the number the thickness text holds
    int thicknessIndex = 2;     // list position in percent mode: 0..2 cap at 100 mm, 3 at 200 mm
    int materialIndex = 2;
    int jacketIndex = 0;
};

struct PipeLineWeight {
    double t = 0;      // insulation thickness, mm (computed also when not insulated)
    double mass = 0;   // kg per metre
};

PipeLineWeight pipe_line_weight(const PipeLineInput& in);
