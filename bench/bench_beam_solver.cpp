// The beam solver alone, on members like the recalculation benchmark's: a
// 10 m rail on eleven supports with 188 loads, a quarter of them distributed
// pieces, with and without its deflection list; and a member on two supports
// with overhangs.
#include "BeamSolver.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

BeamInput bench_beam_member(int supports, int loads)
{
    std::mt19937 rng(188);
    std::uniform_real_distribution<double> unit(0, 1);
    BeamInput in;
    in.memberStart = 0;
    in.memberEnd = 10000;
    in.bendingStiffness = 4200;
    in.selfWeight = 0.25;
    const double first = 150, last = 9850;
    for (int i = 0; i < supports; ++i)
        in.supports.push_back({first + (last - first) * i / (supports - 1), false});
    for (int k = 0; k < loads; ++k) {
        BeamLoad l;
        l.x = std::round(10 + 9980.0 * k / loads + 20 * unit(rng));
        l.force = 0.05 + 0.6 * unit(rng);
        if (k % 4 == 0) {
            l.q = 0.4 * unit(rng);
            l.length = std::round(50 + 400 * unit(rng));
        }
        in.loads.push_back(l);
    }
    return in;
}

void BM_BeamSolverContinuous(benchmark::State& state)
{
    BeamInput in = bench_beam_member(11, 188);
    in.samples = state.range(0) != 0;
    std::size_t n = 0;
    for (auto _ : state) {
        const BeamResult r = solve_beam(in);
        n = r.samples.size();
        benchmark::DoNotOptimize(r.reactions.data());
    }
    state.counters["samples"] = static_cast<double>(n);
}
BENCHMARK(BM_BeamSolverContinuous)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_BeamSolverTwoSupports(benchmark::State& state)
{
    BeamInput in = bench_beam_member(2, 188);
    in.supports = {{800, false}, {9200, false}};
    for (auto _ : state) {
        const BeamResult r = solve_beam(in);
        benchmark::DoNotOptimize(r.reactions.data());
    }
}
BENCHMARK(BM_BeamSolverTwoSupports)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
