// The opening of a construction file of 1 000 rows as the user feels it:
// the main window, the workbench and the editor shown, from the click to
// the canvas painted with the events processed, the event loop's own paint
// of the shown windows included. The file as written here (its extents
// never match, so the paint writes them back) and as the program saves it.
#include "bench_program.h"
#include "bench_construction_files.h"

#include "ADODB.h"
#include "ExtCtrls.h"
#include "FileState.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

namespace files = bench_construction_files;

// Everything the event loop has to do after a click: posted events, the
// paints of the shown windows, deferred deletes.
void process_until_idle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The timers of the start-up (which creates a new construction) and those
// an open starts for later: none of them is part of the paint the user waits
// for after the click, and the start-up ended long before.
void stop_timers()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QObject* o : top->findChildren<QObject*>())
            if (auto* t = dynamic_cast<TTimer*>(o))
                t->setEnabled(false);
}

struct Program {
    QTemporaryDir dir;
    QString file;
    int rows = 0;
    bool saved = false;
    Program()
    {
        bench_program::start_windows(dir.path());
        ZelPlan->Timer2->setTag(1);
        WERBUNG->Edit1->setText(bench_program::install_dir());
        DataModule1->ADOQuery_BE_ohne->Open();
        ZelPlan->Show();
        Statik1->Show();
        Graph01->Show();
        stop_timers();
        process_until_idle();
    }
    void use(int n, bool as_saved)
    {
        if (rows == n && saved == as_saved)
            return;
        rows = n;
        saved = false;
        file = dir.filePath(QStringLiteral("bau_%1.stk").arg(n));
        files::write(file, files::file_of_rows(n));
        open();
        if (as_saved) {
            saved = true;
            file = dir.filePath(QStringLiteral("gespeichert_%1.stk").arg(n));
            files::write(file, construction_files::gather_construction());
            open();
        }
        process_until_idle();
        stop_timers();
    }
    void open() { files::open(file); }
};

Program& program()
{
    static Program p;
    return p;
}

// Kept out of line so a profiler can single out the measured opens.
[[gnu::noinline]] void measured_open_and_show(Program& p)
{
    p.open();
    process_until_idle();
}

void open_and_show(benchmark::State& state, bool saved)
{
    Program& p = program();
    p.use(int(state.range(0)), saved);
    for (auto _ : state) {
        measured_open_and_show(p);
        state.PauseTiming();
        stop_timers();
        state.ResumeTiming();
    }
    state.counters["rows"] = DataModule1->ADOQuery_BE_ohne->RecordCount();
}

void BM_OpenAndShowIntoAsManyRows(benchmark::State& state)
{
    open_and_show(state, false);
}
BENCHMARK(BM_OpenAndShowIntoAsManyRows)->Unit(benchmark::kMillisecond)->Arg(1000);

void BM_OpenSavedAndShowIntoAsManyRows(benchmark::State& state)
{
    open_and_show(state, true);
}
BENCHMARK(BM_OpenSavedAndShowIntoAsManyRows)->Unit(benchmark::kMillisecond)->Arg(1000);

}  // namespace

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
