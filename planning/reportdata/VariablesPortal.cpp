#include "ReportVariables.h"

void add_portal_branches(ReportBranchTable&)
{
}
