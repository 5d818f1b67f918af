#include "ReportVariables.h"

void add_fixing_branches(ReportBranchTable&)
{
}
