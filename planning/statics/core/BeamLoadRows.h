#pragma once
// Force-table rows from loads given as single forces and distributed loads,
// laid out the way the load model lays them out: one row per position, each
// row carrying the summed intensity of the stretch that starts there up to
// the next row, and every stretch split just behind a support so that no
// row's piece reaches over it.
#include "BeamSolver.h"

#include <vector>

struct BeamPointLoad {
    double x = 0;        // mm
    double force = 0;    // kN, downward positive
    double moment = 0;   // kN*mm, clockwise positive
};

struct BeamDistributedLoad {
    double from = 0, to = 0;   // mm
    double q = 0;              // kN/m, downward positive
};

// How far behind a support a stretch is split, mm.
inline constexpr double kSupportSplit = 0.00005;

std::vector<BeamLoad> beam_load_rows(const std::vector<BeamPointLoad>& points,
                                     const std::vector<BeamDistributedLoad>& pieces,
                                     const std::vector<double>& supportX);
