// The statics report as a PDF file: a calculated wall construction of 50
// elements, from the menu entry (print dialog and save dialog answered by
// script) to the written file: the row lists, the 1980 × 2340 construction
// picture, the pages and the PDF. Goal: at most 0.3 s for the first report
// of a session (templates, fonts and pictures met for the first time) and
// at most 0.1 s for the next ones, also after a change to the construction.
#include "bench_program.h"

#include "../tests/planning/reports/statics_report_fixture.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "Processes.h"
#include "Report.h"
#include "ReportVariables.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"
#include "projektstatik.h"
#include "zelmorbild.h"

#include <QDir>
#include <QUrl>

#include <memory>

namespace {

struct StaticsReportBench {
    // A folder of its own, emptied at the start: the windows live to the
    // end of the program, so nothing would remove a temporary one.
    QDir dir{QDir::tempPath() + QStringLiteral("/bench_statics_report")};
    std::unique_ptr<ScriptedDialogHost> host;
    QString pdf;
    int pages = 0;

    StaticsReportBench()
    {
        dir.removeRecursively();
        dir.mkpath(QStringLiteral("."));
        // The report's picture goes to the per-user data folder: keep it in here.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        bench_program::start_windows(dir.absolutePath());
        host = std::make_unique<ScriptedDialogHost>();
        set_url_opener([](const QUrl&) { return true; });
        ZelPlan->BS_OF->setTag(0);
        ZelPlan->Timer2->setTag(1);
        WERBUNG->Edit1->setText(bench_program::install_dir());
        Statik1->konstruk->setCaption("0");
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->Edit3->setText("3");
        konstruktionsauswahl->SP_LRW->setDown(true);
        zelmorbild->CheckBox1->setChecked(true);  // the project picture page too
        // Notes and remarks long enough to run over two more pages.
        for (int i = 1; i <= 70; ++i) {
            projektstatik->Memo5->lines().Add(QStringLiteral("Anmerkung %1 zur Berechnung").arg(i));
            projektstatik->Memo7->lines().Add(QStringLiteral("Bemerkung %1 zum Projekt").arg(i));
        }
        DataModule1->ADOQuery_BE_ohne->Open();
        statics_report_fixture::build_wall_construction(50);
        ZelPlan->SpeedButton28Click(nullptr);
        projektstatik->Panel1->setCaption(dir.filePath(QStringLiteral("Bau.stk")));
        Graph01->Panel34->setCaption(QStringLiteral("Bau.stk"));
        install_report_variable_provider();
        pdf = dir.filePath(QStringLiteral("Bau_stk.pdf"));
    }

    ~StaticsReportBench() { set_url_opener(nullptr); }

    void run()
    {
        host->onShowModal([](QWidget* w) {
            static_cast<TDrucken*>(w)->Button4->Click();
            return 1;
        });
        host->answerFile(pdf);
        ZelPlan->SpeichernalsPDFneu1Click(nullptr);
        pages = DataModule1->frxReport1->preparedPageCount();
    }
};

StaticsReportBench& bench_state()
{
    // Kept to the end: the windows outlive the benchmark runs.
    static auto* b = new StaticsReportBench;
    return *b;
}

void run_reports(benchmark::State& state)
{
    StaticsReportBench& b = bench_state();
    for (auto _ : state) {
        b.run();
        benchmark::DoNotOptimize(b.pages);
    }
    state.counters["pages"] = b.pages;
    state.counters["messages"] = double(b.host->messages().size());
    state.counters["pdf_kB"] = double(QFileInfo(b.pdf).size()) / 1024.0;
    // A run that said something did not write the report it measured.
    if (!b.host->messages().empty())
        state.SkipWithError(b.host->messages().front().text.toUtf8().constData());
}

// The first report of the session on its own: the repeated case below
// would hide it among its runs.
void BM_FirstStaticsReportPdf(benchmark::State& state)
{
    run_reports(state);
}
BENCHMARK(BM_FirstStaticsReportPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

void BM_StaticsReportPdf(benchmark::State& state)
{
    run_reports(state);
}
BENCHMARK(BM_StaticsReportPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();

// A report after a change to the construction: before each report one
// force grows by 1 N and the construction is calculated again (outside the
// measured time), so nothing the last report made of the construction
// still fits: its picture's pixels differ and are encoded anew. That
// encoding runs on a thread of its own while the pages are painted, so the
// CPU time is the whole process's (on one core the encoding adds to the
// time). Goal: at most 0.1 s.
void BM_StaticsReportPdfAfterChange(benchmark::State& state)
{
    StaticsReportBench& b = bench_state();
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    for (auto _ : state) {
        state.PauseTiming();
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("LK")).AsString() == QLatin1String("KF")) {
                q->Edit();
                q->FieldByName(QStringLiteral("Kraft1")).setAsFloat(q->FieldByName(QStringLiteral("Kraft1")).AsFloat() + 0.001);
                q->Post();
                break;
            }
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(nullptr);
        state.ResumeTiming();
        b.run();
        benchmark::DoNotOptimize(b.pages);
    }
    state.counters["pages"] = b.pages;
    state.counters["messages"] = double(b.host->messages().size());
    if (!b.host->messages().empty())
        state.SkipWithError(b.host->messages().front().text.toUtf8().constData());
}
BENCHMARK(BM_StaticsReportPdfAfterChange)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
