#include "ReportVariables.h"

void add_trestle_branches(ReportBranchTable&)
{
}
