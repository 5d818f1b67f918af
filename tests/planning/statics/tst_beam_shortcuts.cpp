// Shortcuts of the beam stage that must give exactly what the long way
// gives. The deflection stage finds the samples of a span by bisection when
// the line comes in rising x and walks the whole line otherwise: a table of
// random members is run once on its rising line and once on the same
// samples shuffled, and every sample is compared bit for bit. The load rows
// skip their sort when they already stand in order.
#include "testmain.h"
#include "BeamDeflectionStage.h"
#include "BeamStage.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

class TestBeamShortcuts : public QObject {
    Q_OBJECT
private slots:
    void settlementsInAnyOrder();
    void loadSortAsStableSort();
};

namespace {

bool span_lookup_same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A member on n supports with springs, bearings and hangers, spans of
// random length (some shorter than ten rail heights), and a rising line
// that has samples before the first and after the last support, on every
// support, and repeated positions.
DeflectionStageInput span_lookup_member(std::mt19937& rng, int n)
{
    std::uniform_real_distribution<double> len(20, 1500), unit(0, 1);
    const char* kinds[] = {"GW", "FF", "FL", "LL", "ST", "SMD"};
    DeflectionStageInput in;
    in.bendingStiffness = unit(rng) < 0.5 ? 1e-3 : 50 + 5000 * unit(rng);
    in.railHeight = 10 + 40 * unit(rng);
    in.fire = unit(rng) < 0.3;
    in.fireChoice = 4;
    in.frameBeamWithoutFire = unit(rng) < 0.15;
    in.spanType1 = unit(rng) < 0.5 ? 3 : 4;
    double x = -200 * unit(rng);
    for (int i = 0; i < n; ++i) {
        DeflectionSupport s;
        s.x = std::round(x);
        s.force = 0.1 + 5 * unit(rng);
        s.kind = QLatin1String(kinds[rng() % 6]);
        s.hasSpring = unit(rng) < 0.7;
        s.spring = unit(rng) < 0.1 ? 0 : 0.05 + unit(rng);
        s.rodLength = 100 + 900 * unit(rng);
        in.supports.push_back(s);
        x += len(rng);
    }
    in.spanStart.assign(static_cast<std::size_t>(n), 0.0);
    in.spanEnd.assign(static_cast<std::size_t>(n), 0.0);
    for (int p = 1; p <= n - 1; ++p) {
        in.spanStart[static_cast<std::size_t>(p)] = in.supports[static_cast<std::size_t>(p - 1)].x;
        in.spanEnd[static_cast<std::size_t>(p)] = in.supports[static_cast<std::size_t>(p)].x;
    }
    std::vector<double> xs;
    const double first = in.supports.front().x, last = in.supports.back().x;
    for (int k = 0; k < 400; ++k)
        xs.push_back(std::round((first - 150 + (last - first + 300) * unit(rng)) * 100) / 100);
    for (const DeflectionSupport& s : in.supports) {
        xs.push_back(s.x);
        xs.push_back(s.x);
        xs.push_back(s.x + 0.01);
        xs.push_back(s.x - 0.01);
    }
    std::sort(xs.begin(), xs.end());
    for (double sx : xs) {
        const double y = 2 * unit(rng) - 0.5;
        in.line.push_back({sx, y, y, 100 * unit(rng) - 50, 0});
    }
    return in;
}

}   // namespace

void TestBeamShortcuts::settlementsInAnyOrder()
{
    std::mt19937 rng(20261214);
    for (int member = 0; member < 120; ++member) {
        const int n = 2 + member % 9;
        const DeflectionStageInput rising = span_lookup_member(rng, n);
        DeflectionStageInput shuffled = rising;
        std::vector<std::size_t> order(rising.line.size());
        for (std::size_t j = 0; j < order.size(); ++j)
            order[j] = j;
        std::shuffle(order.begin(), order.end(), rng);
        for (std::size_t k = 0; k < order.size(); ++k)
            shuffled.line[k] = rising.line[order[k]];

        const DeflectionStageResult a = beam_deflection_stage(rising);
        const DeflectionStageResult b = beam_deflection_stage(shuffled);
        QCOMPARE(a.line.size(), b.line.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            const BeamSample& sa = a.line[order[k]];
            const BeamSample& sb = b.line[k];
            QVERIFY2(span_lookup_same(sa.x, sb.x) && span_lookup_same(sa.y, sb.y)
                         && span_lookup_same(sa.yTotal, sb.yTotal),
                     qPrintable(QStringLiteral("member %1, x %2").arg(member).arg(sa.x)));
            QCOMPARE(a.rewritten[order[k]], b.rewritten[k]);
        }
        for (std::size_t i = 0; i < a.y1.size(); ++i) {
            QVERIFY(span_lookup_same(a.y1[i], b.y1[i]));
            QVERIFY(span_lookup_same(a.db1[i], b.db1[i]));
        }
        // Every sample of a member on two or more supports is reached.
        QVERIFY(std::all_of(a.rewritten.begin(), a.rewritten.end(), [](bool v) { return v; }));
    }
}

void TestBeamShortcuts::loadSortAsStableSort()
{
    // Tables in order, nearly in order and shuffled, with empty values,
    // equal keys (the row name tells them apart) and NaN.
    std::mt19937 rng(7);
    auto value = [&](int spread) -> OptNum {
        const unsigned v = rng() % 10;
        if (v == 0)
            return std::nullopt;
        if (v == 1 && spread < 0)
            return std::nan("");
        return double(int(rng() % unsigned(std::abs(spread) + 1)) - 2);
    };
    for (int table = 0; table < 300; ++table) {
        const int spread = table % 3 == 0 ? -6 : 6 + table % 40;
        std::vector<StageLoadRow> rows(static_cast<std::size_t>(rng() % 30));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].X1 = value(spread);
            rows[i].Kraft = value(spread % 4);
            rows[i].Moment = value(2);
            rows[i].Querkraft = value(1);
            rows[i].BE = value(1);
            rows[i].Richtung = value(1);
            rows[i].Bezeichnung = QString::number(i);
        }
        if (table % 2 == 1 && spread > 0) {
            // In order before the call, but for one swapped pair now and then.
            std::vector<StageLoadRow> sorted = rows;
            sort_stage_loads(sorted);
            rows = sorted;
            if (rows.size() > 3 && table % 4 == 1)
                std::swap(rows[1], rows[rows.size() - 2]);
        }
        std::vector<StageLoadRow> expected = rows;
        auto key = [](const OptNum& n) { return n ? std::make_pair(1, *n) : std::make_pair(0, 0.0); };
        std::stable_sort(expected.begin(), expected.end(), [&](const StageLoadRow& a, const StageLoadRow& b) {
            for (auto c : {&StageLoadRow::X1, &StageLoadRow::Kraft, &StageLoadRow::Moment, &StageLoadRow::Querkraft,
                           &StageLoadRow::BE, &StageLoadRow::Richtung}) {
                const auto ka = key(a.*c), kb = key(b.*c);
                if (ka != kb)
                    return ka < kb;
            }
            return false;
        });
        sort_stage_loads(rows);
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].Bezeichnung, expected[i].Bezeichnung);
    }
}

PONTIX_TEST_MAIN(TestBeamShortcuts)
#include "tst_beam_shortcuts.moc"
