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

// `brackets` rows of one kind, 1 m apart along the rail, each with a
// support force of 2 kN.
static AnchorRunInput rail_of(int brackets, int kind, const AbschnRow& like)
{
    AnchorRunInput in;
    in.kind = kind;
    for (int i = 0; i < brackets; ++i) {
        AbschnRow s = like;
        s.X1 = 500.0 + 1000.0 * i;
        s.X3 = 2.0;
        s.X = s.X1;
        s.Y = 3000.0;
        in.sections.push_back(s);
    }
    in.momentLine = rail_moment_line(brackets);
    return in;
}

static void run_all(benchmark::State& state, const AnchorRunInput& in)
{
    for (auto _ : state) {
        AnchorRunResult r = run_anchor_calculation(in);
        benchmark::DoNotOptimize(r.rows.data());
    }
}

static void BM_AnchorRun(benchmark::State& state)
{
    AbschnRow ak;
    ak.LK = QStringLiteral("AK");
    ak.Bauteil = QStringLiteral("AK 41-300");
    ak.DB_JAHR = QStringLiteral("8");
    AnchorRunInput in = rail_of(int(state.range(0)), 1, ak);
    in.catalogue.cantilevers8[QStringLiteral("AK 41-300")] = {141, 81};
    run_all(state, in);
}
BENCHMARK(BM_AnchorRun)->Arg(4)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

// Small angle brackets on a wall rail, each taking the rail's moment at the
// end of its arm.
static void BM_AnchorRunSmallBrackets(benchmark::State& state)
{
    AbschnRow wk;
    wk.LK = QStringLiteral("WK");
    wk.Bauteil = AnchorDesignations::standard().angleBrackets[0];
    wk.C3 = 1.0;
    wk.Richtung = 2.0;
    run_all(state, rail_of(int(state.range(0)), 0, wk));
}
BENCHMARK(BM_AnchorRunSmallBrackets)->Arg(4)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
