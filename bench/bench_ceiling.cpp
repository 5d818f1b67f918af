// The ceiling chain of a 6 m rail on 8 anchors with a distributed load over
// the whole rail (one load line per millimetre) and 20 point loads: from the
// element rows to the corrected moment line and the anchor forces.
#include "CeilingChain.h"

#include <benchmark/benchmark.h>

using namespace ceiling;

static std::vector<CeilingRow> bench_ceiling_rows()
{
    std::vector<CeilingRow> rows;
    CeilingRow rail;
    rail.LK = QStringLiteral("NC7");
    rail.Bauteil = QStringLiteral("41/41/2,5");
    rail.XL1 = 6.0;
    rail.XL2 = 41;
    rail.W12 = 2.5;
    rail.W11 = 7.1;
    rail.W10 = 3.3;
    rail.W21 = 210000;
    rows.push_back(rail);
    for (int i = 0; i < 8; ++i) {
        CeilingRow a;
        a.LK = QStringLiteral("BA");
        a.X = 150 + i * 820;
        a.Bauteil = QStringLiteral("Anker");
        rows.push_back(a);
    }
    CeilingRow q;
    q.LK = QStringLiteral("QK");
    q.X = 0;
    q.XL1 = 6000;
    q.Kraft1 = 0.25;
    rows.push_back(q);
    for (int i = 0; i < 20; ++i) {
        CeilingRow f;
        f.LK = QStringLiteral("KF");
        f.X = 90 + i * 295;
        f.Kraft1 = 0.4 + 0.05 * i;
        f.Bauteil = QStringLiteral("F");
        rows.push_back(f);
    }
    return rows;
}

static void BM_CeilingChain(benchmark::State& state)
{
    const std::vector<CeilingRow> rows = bench_ceiling_rows();
    const TextSource text = [](int n) { return QString::number(n); };
    for (auto _ : state) {
        const LoadModel m = build_load_model(rows, {}, text);
        const SpanGrid g = build_span_grid(m.ms.front(), m.railLength, int(m.ms.size()), m.anchorX, m.loads);
        const BendingLine b = integrate_bending(g, {m.E, m.Iy}, m.loads);
        const MomentCorrection c = correct_moments(g, b, m.loads);
        benchmark::DoNotOptimize(c.anchorForces.data());
    }
}
BENCHMARK(BM_CeilingChain)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
