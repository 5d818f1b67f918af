// The statement reader that runs whenever a query opens: its cost must grow
// with the length of the text, also for long blank runs and long literals.
#include "SqlText.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AnalyseSelectBlankRun(benchmark::State& state)
{
    const QString sql = QStringLiteral("select a%1x from t where b = 1")
                            .arg(QString(int(state.range(0)), QLatin1Char(' ')));
    for (auto _ : state)
        benchmark::DoNotOptimize(sql_text::analyse_select(sql));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnalyseSelectBlankRun)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();

void BM_AnalyseSelectLiteral(benchmark::State& state)
{
    const QString sql = QStringLiteral("select '%1' from t").arg(QString(int(state.range(0)), QLatin1Char('x')));
    for (auto _ : state)
        benchmark::DoNotOptimize(sql_text::analyse_select(sql));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnalyseSelectLiteral)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();

void BM_AnalyseSelectTypical(benchmark::State& state)
{
    const QString sql = QStringLiteral("select * from AK08_10 where Archiv=0 and Akonsole = :name ORDER BY \"Index\"");
    for (auto _ : state)
        benchmark::DoNotOptimize(sql_text::analyse_select(sql));
}
BENCHMARK(BM_AnalyseSelectTypical);

}

BENCHMARK_MAIN();
