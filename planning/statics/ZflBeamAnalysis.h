#pragma once
// The beam analysis (stage C2n1) and the deflection stage (C3) of the editor
// window: they read the calculation tables and the captions they need, run
// the beam analysis on plain rows and write the results back into the
// tables, the deflection list, the beam solver's record and the read-outs.

void run_beam_analysis_stage();
void run_deflection_stage();
