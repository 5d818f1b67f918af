#include "ReportVariables.h"

void add_fire_case_branches(ReportBranchTable&)
{
}
