// The fire-case member check of the recalculation.
#include "RecalcStages.h"

void evaluate_fire_case(TObject*)
{
}
