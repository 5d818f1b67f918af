#include "ReportVariables.h"

void add_manual_branches(ReportBranchTable&)
{
}
