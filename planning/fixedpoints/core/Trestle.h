#pragma once
// Sizing of the steel trestle that carries a pipeline's fixed point: the
// clamp by the pipe diameter, the force per strut and the smallest
// connection package whose thread element carries it, the hole pattern, the
// saw length of a strut and the stresses.
//
// Units: lengths in mm (span in m), forces in kN, stresses in N/mm², areas
// in cm², moments of inertia in cm⁴, radii of gyration in cm.
#include <QString>

#include <vector>

// One row of the clamp catalogue (table FPS_10).
struct TrestleClamp {
    double D = 0;          // pipe outside diameter the clamp fits, mm
    QString article;
    double AK1 = 0, AK3 = 0, AK4 = 0;   // type A: strut deduction, width and length additions, mm
    double BK1 = 0, BK3 = 0, BK4 = 0;   // type B
};

// One connection package and the thread element its struts are cut from.
struct TrestlePackage {
    QString designation;     // catalogue designation of the package
    QString article;         // article number of the package
    int threadTextNumber = 0;// text number of the element kind: 109 threaded rod, 396 threaded tube
    QString threadSize;      // " M12", " G 1/2" ...
    QString threadArticle;   // article number of the thread element
    double A = 0;            // stress area, cm²
    double I = 0;            // moment of inertia, cm⁴
    double i = 0;            // radius of gyration, cm
    double forceLimit = 0;   // kN
    double deduction = 0;    // length deduction of the strut, mm
};

// Permissible force of one strut per package at a hole-pattern width.
struct TrestleWidthRow {
    int LB = 0;              // hole-pattern width, multiple of 20 mm
    double perm[5] = {};     // kN per package 1 to 5; 0 = not permitted
};

// The five packages and the width table of the catalogue.
const std::vector<TrestlePackage>& trestle_packages();
const std::vector<TrestleWidthRow>& trestle_width_table();

struct TrestleInput {
    double Da = 0, s = 0;    // pipe outside diameter and wall, mm
    double FP = 0;           // fixed-point force, kN (its sign does not matter)
    double LST = 0;          // support span, m
    double H = 0;            // distance H, mm
    int type = 0;            // 0 type A (45°), 1 type B (30°)
    double sigmaZul = 160;   // allowable stress, N/mm²
    double G = 0;            // pipe weight, kg/m
    bool defaultSpan = false;// replace the span by its default
    bool specialSupport = false; // pipe stress above 40 is a fault
    std::vector<TrestleClamp> clamps;
    std::vector<TrestlePackage> packages = trestle_packages();
    std::vector<TrestleWidthRow> widths = trestle_width_table();
};

struct TrestleResult {
    int clampIndex = -1;     // row of the clamp found (trestle_clamp_for), -1 none
    double D = 0;            // diameter of the clamp, 0 when none
    double K1 = 0, K3 = 0, K4 = 0;
    double LST = 0;          // span used (the default when asked), m
    bool hTooSmall = false;  // H <= D/2 + 100
    double H = 0;            // distance used (0 without a clamp), mm
    double FPtotal = 0;      // kN
    double FS = 0;           // force per strut, kN
    double L = 0;            // strut length, mm
    double Areq = 0, Ireq = 0, ireq = 0;
    int byArea = 0, byInertia = 0, bySlenderness = 0, byForce = 0;
    int preliminary = 0;     // largest of the four, 6 = none suffices
    bool holePattern = false;// H > 0
    double LB = 0, LL = 0;   // hole pattern, mm
    int LBr = 0;             // LB rounded down to 20 mm
    double perm = 0;         // permissible force of the width table for the package, kN
    int package = 0;         // 1 to 5, 0 none
    double deduction = 0;    // mm
    double Lsaw = 0;         // saw length of one strut, mm
    bool sawOk = false;      // Lsaw >= 40
    double sigmaR = 0;       // axial stress in the pipe
    bool pipeStressRed = false;
    double strutStress = 0, slenderness = 0;
    bool bucklingComputed = false;
    double bucklingSafety = 0;
};

// The default span of a pipe: Da/40 + 1.5 m, at most 6 m, to one decimal.
double trestle_default_span(double Da);

// The clamp that fits a pipe of outside diameter Da (mm): of the rows whose
// D lies less than 1 mm from Da, the one whose D is nearest (so an exact
// one first; of two as near, the first in the catalogue's order); -1 when
// no row lies within 1 mm.
int trestle_clamp_for(const std::vector<TrestleClamp>& clamps, double Da);

TrestleResult compute_trestle(const TrestleInput& in);
