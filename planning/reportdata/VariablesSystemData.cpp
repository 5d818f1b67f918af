#include "ReportVariables.h"

void add_system_data_branches(ReportBranchTable&)
{
}
