#pragma once
// The L-bend and U-bend fixed-point calculations: thermal length changes,
// minimum leg length, bending, friction and fixed-point forces.
//
// Inputs in the units the windows show them (lengths in m, diameters in mm,
// temperatures in °C, weight kg/m); forces come out in kN, length changes in
// mm, the minimum leg length in m. A step that cannot run says so through
// its flag and leaves its values at 0.
#include "PipeMaterial.h"

struct BendInput {
    double T_op = 0, T_inst = 0;   // °C
    double L = 0;                  // effective pipe length, m
    double LA = 0;                 // leg length, m
    double D = 0, s = 0;           // outer diameter and wall, mm
    double w = 0;                  // weight per metre of the filled, insulated pipe, kg/m
    double mu = 0;                 // friction coefficient
    MetalButton metal = MetalButton::Ferritic;
    int series = 0;                // series index of the pipe-line dialog
    bool vertical = false;         // L-bend: leg L is a vertical expansion leg
    bool active = false;           // L-bend: the module is the one shown
};

struct LBendResult {
    MaterialData material;
    bool lengthConditionFailed = false; // L < LA: message, five results shown as 0
    bool weightReset = false;           // w was negative and counts as 0
    double dL = 0, dLA = 0;             // mm
    bool laMinComputed = false;
    double laMin = 0;                   // m
    bool laMinRed = false;              // LA shorter than LA_min
    bool bendingComputed = false;
    double B1 = 0, B2 = 0, FR = 0;      // kN; B1, B2 at least 0.01 when computed
    double I = 0;                       // mm⁴
    bool frictionComputed = false;
    double R1 = 0, R2 = 0;              // kN
    double FP1x = 0, FP1y = 0, FP2x = 0, FP2y = 0, W = 0;   // kN
};

struct UBendResult {
    MaterialData material;
    bool weightReset = false;
    double dH = 0, dLA = 0;             // mm
    bool laMinComputed = false;
    double laMin = 0;                   // m
    bool laMinRed = false;
    bool bendingComputed = false;
    double B1 = 0, B2 = 0, FB = 0;      // kN, no floor
    double I = 0;                       // mm⁴
    bool frictionComputed = false;
    double R = 0, FP = 0;               // kN
};

LBendResult compute_l_bend(const BendInput& in);
// Uses in.L as the whole length; each half pushes against one leg.
UBendResult compute_u_bend(const BendInput& in);
