/*
 * Holds the one solver record, built on the first call.
 */
#include "BeamSolverState.h"

TBeamSolverState& beam_solver_state()
{
    static TBeamSolverState state;
    return state;
}
