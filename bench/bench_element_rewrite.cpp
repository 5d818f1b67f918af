// The element table's share of opening a construction of 1 000 rows: the
// old construction's rows deleted in one commit, the file's rows appended
// in the next, every field set. Timed with the connection as it opens
// (freed pages handed to the free list as they are) and, for comparison,
// with every freed page blanked first (SQLite built that way does so by
// default); the rows appended in bulk or one statement each.
#include "ADODB.h"
#include "bench_working_db.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 1000;

bench_working_db::WorkingDb& fixture()
{
    static bench_working_db::WorkingDb db;
    return db;
}

void rewrite(TADOQuery& q, TRowWriter::Mode mode)
{
    TADOConnection& conn = *q.Connection();
    conn.BeginTrans();
    q.First();
    q.delete_all_rows();
    conn.CommitTrans();
    conn.BeginTrans();
    TRowWriter w(q, mode);
    for (int i = 0; i < kRows; ++i) {
        w.begin();
        for (int f = 1; f < q.FieldCount(); ++f) {
            TField* field = &q.Fields(f);
            if (field->DataType() == ftString)
                w.setAsString(field, QStringLiteral("T%1").arg(i % 40));
            else
                w.setAsFloat(field, i * 1.25 + f);
        }
        w.post();
    }
    w.finish();
    conn.CommitTrans();
}

// range(0): 1 blanks every freed page; range(1): 1 appends in bulk.
void BM_RewriteElementTable(benchmark::State& state)
{
    TADOConnection& conn = fixture().conn;
    conn.Execute(state.range(0) ? QStringLiteral("PRAGMA secure_delete=ON") : QStringLiteral("PRAGMA secure_delete=FAST"));
    const TRowWriter::Mode mode = state.range(1) ? TRowWriter::AppendRowsInBulk : TRowWriter::AppendRows;
    auto q = std::make_unique<TADOQuery>(&conn);
    q->SQL.Add(QStringLiteral("select * from ohne"));
    q->Open();
    rewrite(*q, mode);   // the table holds kRows rows from here on
    for (auto _ : state)
        rewrite(*q, mode);
    conn.Execute(QStringLiteral("PRAGMA secure_delete=FAST"));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RewriteElementTable)
    ->ArgNames({"blanked", "bulk"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
