// One call of the report variable provider: the walk over the whole chain
// with its shared blocks, then the branch of the name asked. A statics
// report of 500 rows asks a few thousand of them.
#include "bench_program.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Fastseitenu.h"
#include "ReportRun.h"
#include "ReportVariables.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "UserDataSet.h"
#include "Brandu.h"
#include "Report.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "datenmodul1.h"
#include "matrix4Cu.h"
#include "projektstatik.h"

#include <QTemporaryDir>

namespace {

void bench_report_variables_setup()
{
    static bool done = false;
    static QTemporaryDir dir;
    if (done)
        return;
    done = true;
    bench_program::start_windows(dir.path());
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    matrix4C->DE_AN_Pontix->setDown(false);
    for (int i = 0; i < 500; ++i)
        fastseiten->LB_PL->items().Add(QStringLiteral("Rohr DN 50;%1;0;y;1,20;-;;").arg(i * 10));
    UserDataSet& set = DataModule1->userDataSet(QStringLiteral("UserPage2_1"));
    set.setRangeEndCount(500);
    set.setRecNo(250);
    projektstatik->Memo1a->setText(QStringLiteral("Zelmor Befestigungstechnik GmbH\r\nBeispielweg 1\r\n"
                                                  "10999 Musterstadt\r\nTelefon: 1\r\nTelefax: 2\r\nx@example.com"));
}

void bench_report_variable(benchmark::State& state, const char* name)
{
    bench_report_variables_setup();
    ReportRunScope run(ReportRun{1, false, 0});
    const QString n = QLatin1String(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(report_variable(n));
}

// The statics report's template prepared with 500 point-load rows: the
// engine's layout with every variable answered by the provider.
void bench_statics_template_500_rows(benchmark::State& state)
{
    bench_report_variables_setup();
    WERBUNG->Edit1->setText(bench_program::install_dir());
    // What a calculation leaves in the windows the report reads.
    brand->Panel10->setCaption(QStringLiteral("210000"));
    ZelPlan->Panel20->setCaption(QStringLiteral("235"));
    ReportRunScope run(ReportRun{1, false, 0});
    Report* report = DataModule1->frxReport1;
    if (!report->LoadFromFile(bench_program::install_dir() + QStringLiteral("/Data/pontix_mf.xml"))) {
        state.SkipWithError(qPrintable(report->lastError()));
        return;
    }
    DataModule1->userDataSet(QStringLiteral("UserPage2_1")).setRangeEndCount(500);
    for (auto _ : state) {
        if (!report->PrepareReport()) {
            state.SkipWithError(qPrintable(report->lastError()));
            return;
        }
    }
    state.counters["pages"] = report->preparedPageCount();
    state.counters["warnings"] = report->warnings().size();
}

}  // namespace

BENCHMARK(bench_statics_template_500_rows)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bench_report_variable, heading, "PL_Bez");
BENCHMARK_CAPTURE(bench_report_variable, row, "PL_x");
BENCHMARK_CAPTURE(bench_report_variable, sender_lines, "DM04");
BENCHMARK_CAPTURE(bench_report_variable, unknown, "gibtesnicht");

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
