#include "ReportVariables.h"

void add_fixed_point_pipe_branches(ReportBranchTable&)
{
}
