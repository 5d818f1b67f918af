#pragma once
// The rectangular duct: weight and loads of the cross-section, the choice of
// the traverse rail, its deflection rating and the scale of the sketch.
#include <QString>

#include <vector>

struct DuctInput {
    double KB = 0, KH = 0, Ks = 0, KD = 0;   // mm
    double density = 0;                      // insulation, kg/m^3
    int jacket = 0;                          // 0 none, 1 steel, 2 aluminium
    double Sm = 0;                           // jacket sheet, mm
    bool span_empty = false;
    double KSW = 1000;                       // duct support span, mm
    double Sk = 0;                           // additional area load, kN/m^2
    bool fittings = true;
};

struct DuctLoads {
    double wall_area = 0, insulation_area = 0;   // mm^2
    double wall_mass = 0, insulation_mass = 0;   // kg/m
    double mass = 0;                             // kg/m with fittings and jacket
    double per_metre = 0;                        // kN/m (Label8)
    double per_span = 0;                         // kN (Label20)
};

// Ks above half of KB or KH, or a negative KB or KH.
bool duct_dimensions_consistent(double KB, double KH, double Ks);
DuctLoads duct_loads(const DuctInput& in);

// Traverse threshold: KB + 2 KD + 200, truncated.
int traverse_threshold(double KB, double KD);

struct RailCandidate {
    QString name;
    double Wy = 0, Iy = 0;
};
// Bending stress of a rail as traverse under the span load Q (N), N/mm^2.
double traverse_stress(double Q, double Tx, double Wy);
// Index of the first rail with stress <= allowed; -1 when none suffices.
int choose_traverse(const std::vector<RailCandidate>& rails, double Q, double Tx, double allowed);

enum class DeflectionRating { Good, Over200, Over100 };
// Deflection of the traverse (mm) under the duct load Q (N) on its two
// edges; Tx, KB in mm, Iy of the rail in cm^4.
double traverse_deflection(double Q, double Tx, double KB, double Iy);
DeflectionRating rate_deflection(double delta, double Tx);

// Ky of the duct's reference corner.
int duct_height(bool hanging, int lage0, double member_height, double KD, double KH, double Ay);

// Scale of the sketch in pixels per millimetre for a box W x H.
double duct_sketch_scale(int W, int H, double KB, double KH, double Ay);
