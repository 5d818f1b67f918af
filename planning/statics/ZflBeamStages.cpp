// Beam analysis (C2n1) and deflection stage (C3) of the editor window.
#include "Zfl01.h"

void TGraph01::BitBtn2Click(TObject*)
{
}

void TGraph01::BitBtn12Click(TObject*)
{
}
