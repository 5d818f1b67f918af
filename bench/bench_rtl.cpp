// Number formatting runs for every grid cell and label the program fills.
#include "NumberRoutines.h"
#include "SysUtils.h"

#include <benchmark/benchmark.h>

// The value grows by 0.001 per pass so that the same number is not formatted over and over; the
// addition is timed too, but is tiny beside the formatting. DoNotOptimize keeps the unused result
// from being dropped.
static void BM_FormatFloat_TwoDecimals(benchmark::State& state)
{
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral("0.00"), value));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatFloat_TwoDecimals);

// Covers thousands grouping together with up to ten optional decimals.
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

// Computed values, as the statics write them: 16 or 17 significant digits.
static void BM_FloatToStr_Computed(benchmark::State& state)
{
    // A third has no finite decimal form, so the digits are long from the first pass.
    double value = 1.0 / 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(value));
        value += 0.0123456789;
    }
}
BENCHMARK(BM_FloatToStr_Computed);

// One decimal is required and the second is optional, unlike the fixed two of the first benchmark.
static void BM_FormatFloat_General(benchmark::State& state)
{
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral("0.0#"), value));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatFloat_General);

static void BM_StrToFloat(benchmark::State& state)
{
    const QString texts[] = {QStringLiteral("1234,5678"), QStringLiteral(" -0,25 "), QStringLiteral("1,5E3"),
                             QStringLiteral("42")};
    size_t i = 0;
    // Takes the four texts in turn, so the result is an average over plain, padded, exponent and
    // integer input.
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToFloatDef(texts[i++ % 4], 0.0));
    }
}
BENCHMARK(BM_StrToFloat);

// The tolerant reading of typed input: blanks, units, either separator.
static void BM_ParseNumber(benchmark::State& state)
{
    const QString texts[] = {QStringLiteral("1234,5678"), QStringLiteral(" 1 234,5 kN"), QStringLiteral("-0.25"),
                             QStringLiteral("200")};
    // The counter only grows; the remainder by 4 keeps the index within the array.
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_number(texts[i++ % 4]));
    }
}
BENCHMARK(BM_ParseNumber);

// The library's own main suffices, as no benchmark here needs a QApplication.
BENCHMARK_MAIN();
