#pragma once
// Fixed-point force of a straight pipe run with an axial (bellows)
// compensator: spring force, friction on the intermediate supports and the
// pressure thrust on the bellows cross-section.
//
// Lengths in mm (pipe length L in m), temperatures in °C, pressure in bar,
// forces in kN, stresses in N/mm².
#include <QString>

struct AxialInput {
    double D = 0, s = 0;          // outer diameter and wall, mm
    double L = 0;                 // effective pipe length between the fixed points, m
    double T_op = 0, T_in = 0;    // °C
    double c = 0;                 // spring rate in the unit of cUnit
    int cUnit = 0;                // 0 N/mm, 1 kN/mm, 2 N/cm
    double Ab = 0;                // effective bellows cross-section in the unit of AbUnit
    int AbUnit = 0;               // 0 cm², 1 mm²
    double p = 0;                 // test (operating) pressure, bar
    bool austenite = false;       // "VA" pressed, else ferrite
    bool specialSupport = false;  // special support type: allowable stress 40
    double mu = 0;                // friction coefficient
    bool filled = true;           // pipe filled with its medium
    double rhoMedium = 1;         // kg/dm³: water 1, gas 0, other medium as typed
    double insulationWeight = 0;  // insulation and jacket, kg/m
};

struct AxialResult {
    double di = 0;            // bore, mm
    double alpha = 0;         // mm/(m·K)
    double AbMm2 = 0;         // bellows cross-section, mm²
    double q = 0;             // weight per metre used for the friction, kg/m
    double FH = 0;            // pressure thrust, kN: p [bar] · 0.1 N/mm² per bar on the bellows
                              // area, or on 1.3 times the bore's area when no bellows area is given
    double dL = 0;            // whole length change, mm (the window shows dL/2)
    double FF = 0;            // spring force, kN
    int sigmaAllow = 0;       // allowable stress, whole N/mm² (40 with the special support type)
    bool operatingRed = false;// operating temperature above the material's limit
    double FR = 0;            // friction force, kN
    double FP = 0;            // fixed-point force, kN
    double axialStress = 0;   // N/mm²
};

// Spring rate in kN/mm from the value and its unit index.
double spring_rate_kn_per_mm(double c, int unit);

AxialResult compute_axial_compensator(const AxialInput& in);
