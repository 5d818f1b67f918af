// Construction files of 1 000 rows: the writer and the reader alone, and
// the opening through the main window of a file of 200, 800, 1 000 and
// 1 600 rows into a construction of as many rows (New deletes them, then
// the file's rows are appended, the list is rebuilt and the canvas painted,
// which writes every force's extents back: the file's never match, the
// worst case); and the same construction as the program saves it, whose
// extents need no writing. Goal: 1 000 rows open within 25 ms. And the
// change mark's look at such a construction after an action of the user.
#include "bench_program.h"
#include "bench_construction_files.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ChangeMark.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "ConstructionFile.h"
#include "FileState.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace construction_file;

using bench_construction_files::file_of_rows;

void BM_WriteLines(benchmark::State& state)
{
    const ConstructionFile f = file_of_rows(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(encode(write_lines(f)));
}
BENCHMARK(BM_WriteLines)->Unit(benchmark::kMillisecond);

void BM_ReadBytes(benchmark::State& state)
{
    const QByteArray bytes = encode(write_lines(file_of_rows(1000)));
    for (auto _ : state)
        benchmark::DoNotOptimize(read_bytes(bytes));
}
BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);

struct Program {
    QTemporaryDir dir;
    QString file;
    int rows = 0;
    Program()
    {
        // The program's per-user files go to this run's own folder: runs
        // side by side, or what a user keeps there, change nothing measured.
        qputenv("XDG_DATA_HOME", QDir(dir.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        bench_program::start_windows(dir.path());
        ZelPlan->Timer2->setTag(1);
        WERBUNG->Edit1->setText(bench_program::install_dir());
        DataModule1->ADOQuery_BE_ohne->Open();
    }
    // A file of n rows, opened once so that the construction holds as many.
    void use(int n)
    {
        if (rows == n && !saved)
            return;
        rows = n;
        saved = false;
        file = dir.filePath(QStringLiteral("bau_%1.stk").arg(n));
        write(file, file_of_rows(n));
        open();
    }
    // The same construction as the program saves it once opened: its
    // extents are the ones the paint finds, so none is written back.
    void use_saved(int n)
    {
        if (rows == n && saved)
            return;
        use(n);
        saved = true;
        file = dir.filePath(QStringLiteral("gespeichert_%1.stk").arg(n));
        write(file, construction_files::gather_construction());
        open();
    }
    static void write(const QString& path, const ConstructionFile& f)
    {
        bench_construction_files::write(path, f);
    }
    bool saved = false;
    void open()
    {
        bench_construction_files::open(file);
    }
};

// One program for both benchmarks: the windows are made once a process.
Program& program()
{
    static Program p;
    return p;
}

// Kept out of line so a profiler can single out the measured opens.
[[gnu::noinline]] void measured_open(Program& p)
{
    p.open();
}

// Opens the file of range(0) rows again and again into a construction of
// as many rows: the file as written here, or as the program saved it.
void open_into_as_many_rows(benchmark::State& state, bool saved)
{
    Program& p = program();
    const int n = int(state.range(0));
    if (saved)
        p.use_saved(n);
    else
        p.use(n);
    for (auto _ : state)
        measured_open(p);
    state.counters["rows"] = DataModule1->ADOQuery_BE_ohne->RecordCount();
}

void BM_OpenIntoAsManyRows(benchmark::State& state)
{
    open_into_as_many_rows(state, false);
}
BENCHMARK(BM_OpenIntoAsManyRows)->Unit(benchmark::kMillisecond)->Arg(200)->Arg(800)->Arg(1000)->Arg(1600);

// The usual case: a file the program saved.
void BM_OpenSavedIntoAsManyRows(benchmark::State& state)
{
    open_into_as_many_rows(state, true);
}
BENCHMARK(BM_OpenSavedIntoAsManyRows)->Unit(benchmark::kMillisecond)->Arg(200)->Arg(800)->Arg(1000)->Arg(1600);

// Reading alone, the file as the program saved it: what the open reads
// before anything on screen changes.
void BM_ReadSavedFile(benchmark::State& state)
{
    Program& p = program();
    p.use_saved(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(read_file(p.file));
}
BENCHMARK(BM_ReadSavedFile)->Unit(benchmark::kMillisecond)->Arg(1000);

// The change mark after an action of the user: the construction of 1 000
// rows gathered as the writer would write it and its digest compared with
// the one kept at the last save or open.
void BM_ChangeMarkOfAsManyRows(benchmark::State& state)
{
    Program& p = program();
    p.use_saved(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(change_mark::construction_changed());
    state.counters["rows"] = DataModule1->ADOQuery_BE_ohne->RecordCount();
}
BENCHMARK(BM_ChangeMarkOfAsManyRows)->Unit(benchmark::kMillisecond)->Arg(1000);

}  // namespace

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
