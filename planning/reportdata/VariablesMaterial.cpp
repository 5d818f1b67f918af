#include "ReportVariables.h"

void add_material_branches(ReportBranchTable&)
{
}
