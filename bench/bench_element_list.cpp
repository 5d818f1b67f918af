// The element list filled from a construction of 200, 800, 1 000 and
// 1 600 rows, as after every write and after each opening (the rebuild of
// the list window). Goal: its share of opening a construction of 1 000
// rows within 25 ms stays at 3 ms or less. And the list drawn on screen,
// which draws the rows in view only: the same time for any number of rows.
#include "bench_program.h"

#include "ADODB.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include <QTemporaryDir>

namespace {

struct Program {
    QTemporaryDir dir;
    int rows = -1;
    Program()
    {
        bench_program::start_windows(dir.path());
        ZelPlan->Timer2->setTag(1);
        DataModule1->ADOQuery_BE_ohne->Open();
    }
    // A construction of n rows: forces and angle brackets in turn, at
    // coordinates whole and broken, as the files benchmark writes them.
    void use(int n)
    {
        if (rows == n)
            return;
        rows = n;
        TADOQuery& q = *DataModule1->ADOQuery_BE_ohne;
        q.Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        q.Open();
        for (int i = 0; i < n; ++i) {
            q.Append();
            q.FieldByName(QStringLiteral("LK")).setAsString(i % 2 ? QStringLiteral("KF") : QStringLiteral("WK"));
            q.FieldByName(QStringLiteral("Bauteil")).setAsString(QStringLiteral("Teil %1").arg(i));
            q.FieldByName(QStringLiteral("X1")).setAsFloat(i * 1.25 + 2);
            q.FieldByName(QStringLiteral("Y1")).setAsFloat(i * 1.25 + 3);
            q.FieldByName(QStringLiteral("Kraft1")).setAsFloat(i * 1.25 + 5);
            q.FieldByName(QStringLiteral("Richtung")).setAsFloat(0);
            q.FieldByName(QStringLiteral("W04")).setAsFloat(i % 2);
            q.FieldByName(QStringLiteral("Text01")).setAsString(QStringLiteral("F%1").arg(i));
            q.FieldByName(QStringLiteral("LN")).setAsString(QStringLiteral("01"));
            q.Post();
        }
    }
};

Program& program()
{
    static Program p;
    return p;
}

void BM_FillElementList(benchmark::State& state)
{
    Program& p = program();
    p.use(int(state.range(0)));
    for (auto _ : state)
        DBTeile->FormActivate(nullptr);
    state.counters["rows"] = DBTeile->StringGrid1->rowCount() - 1;
}
BENCHMARK(BM_FillElementList)->Unit(benchmark::kMillisecond)->Arg(200)->Arg(800)->Arg(1000)->Arg(1600);

void BM_PaintElementList(benchmark::State& state)
{
    Program& p = program();
    p.use(int(state.range(0)));
    DBTeile->FormActivate(nullptr);
    DBTeile->Show();
    TStringGrid* grid = DBTeile->StringGrid1;
    grid->setTopRow(grid->rowCount() / 2);
    for (auto _ : state)
        grid->Repaint();
    DBTeile->Hide();
}
BENCHMARK(BM_PaintElementList)->Unit(benchmark::kMillisecond)->Arg(200)->Arg(1600);

}  // namespace

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
