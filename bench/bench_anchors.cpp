// The anchor calculation over a long rail: many holders and cantilever
// brackets under one moment line with a point per 10 mm. Goal: linear in
// the number of brackets (large ceilings carry hundreds of them), so 256
// brackets cost about 64 times what 4 cost.
#include "AnchorCalc.h"

#include <benchmark/benchmark.h>

static void BM_AnchorRun(benchmark::State& state)
{
    const int brackets = int(state.range(0));
    AnchorRunInput in;
    in.kind = 1;
    in.catalogue.cantilevers8[QStringLiteral("AK 41-300")] = {141, 81};
    const double length = 1000.0 * brackets;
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
    std::vector<std::pair<double, double>> pts;
    for (double x = 0; x <= length; x += 10)
        pts.push_back({x, 100.0});
    in.momentLine = moment_line_from_points(pts);
    for (auto _ : state) {
        AnchorRunResult r = run_anchor_calculation(in);
        benchmark::DoNotOptimize(r.rows.data());
    }
}
BENCHMARK(BM_AnchorRun)->Arg(4)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
