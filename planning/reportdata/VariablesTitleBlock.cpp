#include "ReportVariables.h"

void add_title_block_branches(ReportBranchTable&)
{
}
