#include "ReportVariables.h"

void add_portal_parts_branches(ReportBranchTable&)
{
}
