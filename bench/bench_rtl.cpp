// Number formatting runs for every grid cell and label the program fills.
#include "SysUtils.h"

#include <benchmark/benchmark.h>

static void BM_FormatFloat_TwoDecimals(benchmark::State& state)
{
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral("0.00"), value));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatFloat_TwoDecimals);

static void BM_FormatFloat_Grouped(benchmark::State& state)
{
    double value = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral("###,###,###,###,##0.##########"), value));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatFloat_Grouped);

static void BM_FloatToStr(benchmark::State& state)
{
    double value = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(value));
        value += 0.001;
    }
}
BENCHMARK(BM_FloatToStr);

BENCHMARK_MAIN();
