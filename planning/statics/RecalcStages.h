#pragma once
// Stages of the recalculation run that live beside the main window's
// handlers: each reads the controls and tables it needs, calls the plain
// checks and writes the grids, panels and warnings.

class TObject;

// The statics of the pipe clamp at the ceiling: member forces, both result
// grids and the first breach in the warnings.
void run_pipe_clamp_statics();

// The support force limits of fixed and floating bearings; may release the
// recalculation button, ask, and run the recalculation once more.
void check_support_force_limits(TObject* Sender);

// The fire-case member check of the spanning member (two passes).
void evaluate_fire_case(TObject* Sender);
