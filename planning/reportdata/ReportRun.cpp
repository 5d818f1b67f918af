#include "ReportRun.h"

namespace {
std::optional<ReportRun> g_reportRun;
}

const ReportRun* current_report_run()
{
    return g_reportRun ? &*g_reportRun : nullptr;
}

ReportRunScope::ReportRunScope(const ReportRun& run) : previous_(g_reportRun)
{
    g_reportRun = run;
}

ReportRunScope::~ReportRunScope()
{
    g_reportRun = previous_;
}
