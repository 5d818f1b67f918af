#include "ReportVariables.h"

void add_statics_row_branches(ReportBranchTable&)
{
}
