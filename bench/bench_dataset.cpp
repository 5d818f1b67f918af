// The element table at a size well beyond a real construction: open 10 000
// rows, sort them the way the placement forms do, walk them by field name,
// and append and post rows in one transaction.
#include "ADODB.h"
#include "bench_working_db.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kRows = 10000;

// A private copy of the shipped working database, filled with kRows elements.
struct Fixture : bench_working_db::WorkingDb {
    Fixture()
    {
        conn.Execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO ohne (X, Y, X1, Y1, Bauteil, Richtung, LK, W01, W02, W20, Text01, LN) "
            "SELECT i % 7, 0, (i * 7919) % 5000, (i * 104729) % 3000, 'AK ' || (i % 40), i % 4, 'AK', "
            "i * 0.5, i * 0.25, i % 13, 'T' || i, printf('%02d', i % 100) FROM n")
                         .arg(kRows));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

std::unique_ptr<TADOQuery> open_ohne()
{
    auto q = std::make_unique<TADOQuery>(&fixture().conn);
    q->SQL.Add(QStringLiteral("select * from ohne ORDER BY X, Y, X1, Y1, Bauteil"));
    q->Open();
    return q;
}

void BM_OpenOhne(benchmark::State& state)
{
    for (auto _ : state) {
        auto q = open_ohne();
        benchmark::DoNotOptimize(q->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenOhne)->Unit(benchmark::kMillisecond);

void BM_SortOhne(benchmark::State& state)
{
    auto q = open_ohne();
    for (auto _ : state) {
        state.PauseTiming();
        q->setSort(QString());
        state.ResumeTiming();
        q->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SortOhne)->Unit(benchmark::kMillisecond);

void BM_ScanFieldByName(benchmark::State& state)
{
    auto q = open_ohne();
    for (auto _ : state) {
        double sum = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            sum += q->FieldByName(QStringLiteral("X1")).AsFloat();
            sum += q->FieldByName(QStringLiteral("W20")).AsFloat();
            sum += q->FieldByName(QStringLiteral("Bauteil")).AsString().size();
            sum += q->FieldByName(QStringLiteral("XYPos")).AsString().size();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ScanFieldByName)->Unit(benchmark::kMillisecond);

void append_rows(TADOQuery& q, int count)
{
    for (int i = 0; i < count; ++i) {
        q.Append();
        q.FieldByName(QStringLiteral("X1")).setAsFloat(i);
        q.FieldByName(QStringLiteral("Y1")).setAsFloat(i * 2);
        q.FieldByName(QStringLiteral("Bauteil")).setAsString(QStringLiteral("WK 200"));
        q.FieldByName(QStringLiteral("Richtung")).setAsInteger(i % 4);
        q.FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("WK"));
        q.FieldByName(QStringLiteral("W01")).setAsFloat(1.5);
        q.FieldByName(QStringLiteral("W10")).setAsString(QStringLiteral("2,5"));
        q.FieldByName(QStringLiteral("Text01")).setAsString(QStringLiteral("Lastfall"));
        q.Post();
    }
}

// One batch of appends under one transaction, with the sort of the
// placement forms set, so that each post also finds the row's place.
void BM_AppendPost(benchmark::State& state)
{
    const int count = int(state.range(0));
    TADOConnection& conn = fixture().conn;
    for (auto _ : state) {
        state.PauseTiming();
        conn.Execute(QStringLiteral("DELETE FROM ohne WHERE ID > %1").arg(kRows));
        auto q = open_ohne();
        q->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
        state.ResumeTiming();
        conn.BeginTrans();
        append_rows(*q, count);
        conn.CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppendPost)->Arg(1000)->Unit(benchmark::kMillisecond);

// Posts without a transaction: every row is its own commit with a disk sync.
void BM_AppendPostAutocommit(benchmark::State& state)
{
    const int count = int(state.range(0));
    TADOConnection& conn = fixture().conn;
    for (auto _ : state) {
        state.PauseTiming();
        conn.Execute(QStringLiteral("DELETE FROM ohne WHERE ID > %1").arg(kRows));
        auto q = open_ohne();
        state.ResumeTiming();
        append_rows(*q, count);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppendPostAutocommit)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
