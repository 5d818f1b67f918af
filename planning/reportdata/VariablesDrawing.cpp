#include "ReportVariables.h"

void add_drawing_branches(ReportBranchTable&)
{
}
