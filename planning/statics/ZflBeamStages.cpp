// Beam analysis (C2n1) and deflection stage (C3) of the editor window.
#include "Zfl01.h"
#include "ZflBeamAnalysis.h"

void TGraph01::BitBtn2Click(TObject*)
{
    run_beam_analysis_stage();
}

void TGraph01::BitBtn12Click(TObject*)
{
    run_deflection_stage();
}
