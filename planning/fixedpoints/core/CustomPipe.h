#pragma once
// Weight per metre of a user-defined pipe: wall, medium, insulation and a
// 1 mm jacket sheet on the insulation's circumference.
//
// Diameters in mm, densities in kg/dm³, weight in kg/m.

struct CustomPipeInput {
    double D = 0, s = 0;         // outer diameter and wall, mm
    int material = 0;            // 0 F, 1 VA, 2 Cu, 3 HDPE, 4 PE, 5 PP, 6 PVC
    double rhoMedium = 1;        // kg/dm³
    bool insulated = false;
    bool thicknessInMm = false;  // else percent of D
    double thickness = 0;        // mm or percent
    int insulationMaterial = -1; // 0 mineral wool, 1 cellular glass, 2 rubber
    int jacket = -1;             // 0 steel, 1 aluminium, 2 plastic, 3 none
};

struct CustomPipeResult {
    double t = 0;        // insulation thickness, mm
    double weight = 0;   // kg/m
};

double custom_pipe_wall_density(int material);
CustomPipeResult custom_pipe_weight(const CustomPipeInput& in);
