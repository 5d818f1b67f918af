// The anchor calculation over a long rail: many cantilever brackets, or
// many small angle brackets, under one moment line with a point per 10 mm. Goal: linear in
// the number of brackets (large ceilings carry hundreds of them), so 256
// brackets cost about 64 times what 4 cost.
#include "AnchorCalc.h"

#include <benchmark/benchmark.h>

static QStringList rail_moment_line(int brackets)
{
    std::vector<std::pair<double, double>> pts;
    for (double x = 0; x <= 1000.0 * brackets; x += 10)
        pts.push_back({x, 100.0});
    return moment_line_from_points(pts);
}

static void BM_AnchorRun(benchmark::State& state)
{
    const int brackets = int(state.range(0));
    AnchorRunInput in;
    in.kind = 1;
    in.catalogue.cantilevers8[QStringLiteral("AK 41-300")] = {141, 81};
    for (int i = 0; i < brackets; ++i) {
        AbschnRow s;
        s.LK = QStringLiteral("AK");
        s.Bauteil = QStringLiteral("AK 41-300");
        s.DB_JAHR = QStringLiteral("8");
        s.X1 = 500.0 + 1000.0 * i;
        s.X3 = 2.0;
        s.X = s.X1;
        s.Y = 3000.0;
        in.sections.push_back(s);
    }
    in.momentLine = rail_moment_line(brackets);
    for (auto _ : state) {
        AnchorRunResult r = run_anchor_calculation(in);
        benchmark::DoNotOptimize(r.rows.data());
    }
}
BENCHMARK(BM_AnchorRun)->Arg(4)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

// Small angle brackets on a wall rail, each taking the rail's moment at the
// end of its arm.
static void BM_AnchorRunSmallBrackets(benchmark::State& state)
{
    const int brackets = int(state.range(0));
    AnchorRunInput in;
    in.kind = 0;
    const QString size1 = AnchorDesignations::standard().angleBrackets[0];
    for (int i = 0; i < brackets; ++i) {
        AbschnRow s;
        s.LK = QStringLiteral("WK");
        s.Bauteil = size1;
        s.X1 = 500.0 + 1000.0 * i;
        s.X3 = 2.0;
        s.C3 = 1.0;
        s.Richtung = 2.0;
        s.X = s.X1;
        s.Y = 3000.0;
        in.sections.push_back(s);
    }
    in.momentLine = rail_moment_line(brackets);
    for (auto _ : state) {
        AnchorRunResult r = run_anchor_calculation(in);
        benchmark::DoNotOptimize(r.rows.data());
    }
}
BENCHMARK(BM_AnchorRunSmallBrackets)->Arg(4)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
