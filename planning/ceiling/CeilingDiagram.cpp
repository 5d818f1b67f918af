// The result diagram of a ceiling construction with anchors.
#include "Berechnung_deu.h"

void Tberechnung_DE::darstellungClick(TObject*)
{
}
