#pragma once
// The deflection stage after the beam analysis: how far every support gives
// way under its force (spring, inclined member, rotation of a bracket or
// holder, in the fire case the heat elongation of hangers and brackets), and
// the member's deflection line with those support displacements added.
//
// Units: mm, kN, kN*mm; deflection downward positive; spring stiffness in kN
// per mm, rotational stiffness in kN*m per rad (the moments of the line are
// kN*mm, hence the factor 1000); temperatures in degrees Celsius.
#include "BeamSolver.h"
#include "BeamSupportKinds.h"

#include <cstdint>
#include <vector>

struct DeflectionSupport {
    double x = 0;               // mm, X1
    double force = 0;           // kN, X3
    QString kind;               // LK
    QString part;               // Bauteil
    bool hasDirection = false;  // Richtung holds a value
    int direction = 0;          // Richtung, truncated
    bool hasSpring = false;     // C1 holds a value
    double spring = 0;          // C1
    bool hasRotation = false;   // Cw1 holds a value
    double rotation = 0;        // Cw1
    double rodLength = 0;       // Fklang, mm
    double y1 = 0;              // Y1 before the stage (only read for the fire terms)
};

struct DeflectionStageInput {
    std::vector<DeflectionSupport> supports;   // table order
    double bendingStiffness = 0;               // N*m^2
    int construction = 0;                      // 0 wall, 1 ceiling, 2 floor
    std::vector<BeamSample> line;              // x, y, yTotal, moment (sagging positive)
    // From the beam analysis: spans 1..n-1 and the type of span 1.
    std::vector<double> spanStart, spanEnd;
    int spanType1 = 0;
    // Fire case and settings.
    bool fire = false;                 // fire case switched on and its choice shown
    int fireChoice = 2;                // index of the fire choice: 0..2 steel temperatures, 3..6 durations
    double chosenTemperature = 0;      // the steel temperature chosen, for fire choices 0..2
    double railHeight = 0;             // mm
    bool frameBeamWithoutFire = false; // a frame beam of kind "STF" outside the fire case: no settlements
    bool frameEnds = false;            // frame-system parts are drawn: end correction
};

struct DeflectionStageResult {
    std::vector<double> y1, db1;       // per support: Y1, DB1 as finally written
    std::vector<BeamSample> line;      // y and yTotal rewritten
    std::vector<std::uint8_t> rewritten;   // per line: 1 when written back by the stage
    bool lastTakesPreviousMoment = false;   // one holder turned about its far end
    bool panels = false;               // the fire read-outs were computed
    double maxTotal = 0, ownAtMax = 0, difference = 1;   // fire read-outs
    double temperature = 0;            // design temperature used
};

DeflectionStageResult beam_deflection_stage(const DeflectionStageInput& in);
// The same on the input's own line, which becomes the result's line (no
// copy of the samples); the input's line is left empty.
DeflectionStageResult beam_deflection_stage(DeflectionStageInput&& in);

// Design temperature of the fire choice: 20 + 345 log10(8 t + 1) for a
// duration of t minutes, or the chosen steel temperature.
double fire_design_temperature(int fireChoice, double chosenTemperature);
// Heat elongation of a hanger rod of the given length at temperature T, mm.
double hanger_heat_elongation(double length, double T);
// Factor by which a span of length L weakens the displacements of its end
// supports: 1 from ten rail heights on, 0 up to one rail height next to a
// bearing, linear in between, never below 0 or above 1.
double short_span_factor(double L, double railHeight, bool nextToBearing);
// Free deflection of the member over support i (0-based) of n under its force
// P: the limit of the support's own displacement.
double free_deflection(const std::vector<double>& x, std::size_t i, double P, double EIp);
