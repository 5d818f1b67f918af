// Statics stages of the editor window: load model C1 and the checks.
#include "Zfl01.h"

void TGraph01::C1Click(TObject*)
{
}

void TGraph01::C5Click(TObject*)
{
}

void TGraph01::C6Click(TObject*)
{
}

void TGraph01::C7Click(TObject*)
{
}

void TGraph01::PaintBox4Paint(TObject*)
{
}

void TGraph01::PaintBox5Paint(TObject*)
{
}
