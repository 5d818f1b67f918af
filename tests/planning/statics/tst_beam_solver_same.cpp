// The beam solver's loops were made cheaper (strips of pieces without
// length, buffers, hoisted values, the rows of a span found by bisection
// when they rise); every double it hands on must stay what the solver gave
// before. A table of random members on one, two and many supports, with
// held ends, overhangs, loads on the supports, point moments, pieces with
// and without length and self weight, some also with their rows shuffled,
// is solved by the solver and by the kept earlier solver, and every number
// is compared bit for bit.
// The engine's input grid, which makes a repeated value's text once, is
// held to the values formatted one by one, and its cells handed over one
// by one to the grid built whole.
#include "testmain.h"
#include "BeamEngineGrid.h"
#include "BeamSolver.h"
#include "BeamSolverReference.h"
#include "SysUtils.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>

class TestBeamSolverSame : public QObject {
    Q_OBJECT
private slots:
    void randomMembersBitForBit();
    void engineGridTextsAsFormatted();
};

namespace {

bool solver_same_bits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool solver_same_vector(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!solver_same_bits(a[i], b[i]))
            return false;
    return true;
}

BeamInput solver_same_member(std::mt19937& rng, int supports)
{
    std::uniform_real_distribution<double> unit(0, 1);
    BeamInput in;
    in.memberStart = unit(rng) < 0.3 ? 0.0 : -std::round(400 * unit(rng));
    double x = in.memberStart + (unit(rng) < 0.3 ? 0.0 : std::round(300 * unit(rng)));
    for (int i = 0; i < supports; ++i) {
        BeamSupport s;
        s.x = x;
        s.held = (i == 0 || i == supports - 1) && unit(rng) < 0.35;
        in.supports.push_back(s);
        x += std::round(50 + 1500 * unit(rng));
    }
    const double lastSupport = in.supports.back().x;
    in.memberEnd = unit(rng) < 0.3 ? lastSupport : lastSupport + std::round(400 * unit(rng));
    if (!(in.memberEnd > in.memberStart))
        in.memberEnd = in.memberStart + 100;
    in.bendingStiffness = 100 + 20000 * unit(rng);
    in.selfWeight = unit(rng) < 0.3 ? 0.0 : 0.5 * unit(rng);
    in.samples = unit(rng) < 0.8;

    const int loads = static_cast<int>(rng() % 40);
    std::vector<double> xs;
    for (int k = 0; k < loads; ++k) {
        const double u = unit(rng);
        if (u < 0.15)   // on a support
            xs.push_back(in.supports[rng() % in.supports.size()].x);
        else
            xs.push_back(std::round((in.memberStart + (in.memberEnd - in.memberStart) * unit(rng)) * 10) / 10);
    }
    std::sort(xs.begin(), xs.end());
    for (double lx : xs) {
        BeamLoad l;
        l.x = lx;
        l.force = unit(rng) < 0.8 ? 3 * unit(rng) - 0.5 : 0.0;
        l.moment = unit(rng) < 0.25 ? 400 * unit(rng) - 200 : 0.0;
        if (unit(rng) < 0.3) {
            l.q = 2 * unit(rng);
            l.length = unit(rng) < 0.2 ? 0.0 : std::round(300 * unit(rng));
        } else if (unit(rng) < 0.1) {
            l.q = -0.0;   // an empty piece with a negative zero
        }
        in.loads.push_back(l);
    }
    if (supports == 1) {
        OneSupportRule& r = in.oneSupport;
        r.leftSide = in.memberStart < in.supports[0].x && unit(rng) < 0.8;
        r.rightSide = in.memberEnd > in.supports[0].x && unit(rng) < 0.8;
        r.leftMoment = unit(rng) < 0.5 ? OneSupportMoment::Own : OneSupportMoment::Difference;
        const unsigned m = rng() % 3;
        r.rightMoment = m == 0 ? OneSupportMoment::Own : m == 1 ? OneSupportMoment::Difference : OneSupportMoment::OtherSide;
        r.crossShear = unit(rng) < 0.3;
        r.holderOffset = unit(rng) < 0.3 ? 80.0 : 0.0;
    }
    return in;
}

QString solver_same_differs(const BeamResult& a, const BeamResult& b)
{
    if (a.ok != b.ok || a.error != b.error)
        return QStringLiteral("ok/error");
    if (!solver_same_vector(a.reactions, b.reactions))
        return QStringLiteral("reactions");
    if (!solver_same_vector(a.supportMoments, b.supportMoments))
        return QStringLiteral("support moments");
    if (a.samples.size() != b.samples.size())
        return QStringLiteral("sample count %1 / %2").arg(a.samples.size()).arg(b.samples.size());
    for (std::size_t k = 0; k < a.samples.size(); ++k) {
        const BeamSample& p = a.samples[k];
        const BeamSample& q = b.samples[k];
        if (!solver_same_bits(p.x, q.x) || !solver_same_bits(p.y, q.y) || !solver_same_bits(p.yTotal, q.yTotal)
            || !solver_same_bits(p.moment, q.moment) || !solver_same_bits(p.shear, q.shear))
            return QStringLiteral("sample %1").arg(k);
    }
    const BeamSpanData& d = a.spans;
    const BeamSpanData& e = b.spans;
    if (d.supports != e.supports || d.spanType != e.spanType || d.leftEndKind != e.leftEndKind
        || d.rightEndKind != e.rightEndKind || !solver_same_bits(d.firstSupportLoad, e.firstSupportLoad))
        return QStringLiteral("span kinds");
    const std::vector<double> BeamSpanData::*fields[] = {
        &BeamSpanData::spanStart,       &BeamSpanData::spanEnd,          &BeamSpanData::reactionLeft,
        &BeamSpanData::reactionRight,   &BeamSpanData::momentLeft,       &BeamSpanData::momentRight,
        &BeamSpanData::finalMomentLeft, &BeamSpanData::finalMomentRight, &BeamSpanData::slopeStart,
        &BeamSpanData::slopeEnd};
    for (auto f : fields)
        if (!solver_same_vector(d.*f, e.*f))
            return QStringLiteral("span values");
    return QString();
}

}   // namespace

void TestBeamSolverSame::randomMembersBitForBit()
{
    std::mt19937 rng(141226);
    int withPieces = 0;
    for (int member = 0; member < 600; ++member) {
        const int supports = 1 + member % 9;
        const BeamInput in = solver_same_member(rng, supports);
        for (const BeamLoad& l : in.loads)
            withPieces += l.length > 0 ? 1 : 0;
        const BeamResult now = solve_beam(in);
        const BeamResult before = beam_solver_reference::solve(in);
        QVERIFY(now.ok);
        const QString diff = solver_same_differs(now, before);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("member %1 (%2 supports): %3")
                                                .arg(member)
                                                .arg(supports)
                                                .arg(diff)));
        // Rows out of order: no span may take only the rows of its own
        // stretch of the member.
        if (member % 3 == 0 && in.loads.size() > 1) {
            BeamInput shuffled = in;
            std::shuffle(shuffled.loads.begin(), shuffled.loads.end(), rng);
            const QString diffShuffled = solver_same_differs(solve_beam(shuffled), beam_solver_reference::solve(shuffled));
            QVERIFY2(diffShuffled.isEmpty(), qPrintable(QStringLiteral("member %1 shuffled: %2").arg(member).arg(diffShuffled)));
        }
    }
    QVERIFY(withPieces > 100);
}

void TestBeamSolverSame::engineGridTextsAsFormatted()
{
    // The engine's input grid makes a repeated value's text once: every cell
    // must read as the value formatted on its own, with equal values, zeros
    // of both signs and spans sharing their supports.
    std::mt19937 rng(90);
    for (int member = 0; member < 200; ++member) {
        const int e = 3 + member % 8;
        BeamSpanData d;
        d.resize(e);
        const double pool[] = {0.0, -0.0, 1.5, -1.5, 1234.56789012, 1e-9, -2.5e-8};
        auto value = [&]() {
            return rng() % 3 == 0 ? pool[rng() % 7] : std::round((rng() % 200000) - 100000.0) / 1000 * 1.000001;
        };
        double x = 0;
        for (int i = 0; i < e + 2; ++i) {
            const auto k = static_cast<std::size_t>(i);
            d.spanStart[k] = x;
            x += rng() % 4 == 0 ? 0.0 : 100 + rng() % 900;
            d.spanEnd[k] = x;
            d.reactionLeft[k] = value();
            d.reactionRight[k] = value();
            d.momentLeft[k] = value();
            d.momentRight[k] = value();
        }
        const int f = member % 4;
        const GridTexts g = engine_input_grid(d, f, x + 0.5);
        const int N = engine_column_count(e, f);
        QCOMPARE(static_cast<int>(g.size()), N);
        const std::size_t size = d.spanStart.size();
        auto at = [&](const std::vector<double>& v, int n) {
            return n >= 0 && static_cast<std::size_t>(n) < size ? v[static_cast<std::size_t>(n)] : 0.0;
        };
        auto cell = [&](int c, int r) { return g[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]; };
        int n = f == 1 || f == 3 ? 1 : 0;
        for (int c = 1; c < N; c += 3, ++n) {
            QCOMPARE(cell(c, 1), FormatFloat("0", at(d.spanStart, n)));
            if (c + 1 < N)
                QCOMPARE(cell(c + 1, 1), FormatFloat("0", at(d.spanEnd, n) - at(d.spanStart, n)));
            if (c + 2 < N) {
                if (c + 2 != N - 1)   // the last column holds the member's end
                    QCOMPARE(cell(c + 2, 1), FormatFloat("0", at(d.spanEnd, n)));
                QCOMPARE(cell(c + 2, 2), FormatFloat("0.0000000", at(d.reactionRight, n)));
                QCOMPARE(cell(c + 2, 3), FormatFloat("0.0000000", -at(d.momentRight, n)));
            }
            QCOMPARE(cell(c, 2), FormatFloat("0.0000000", at(d.reactionLeft, n)));
            QCOMPARE(cell(c, 3), FormatFloat("0.0000000", at(d.momentLeft, n)));
        }
        QCOMPARE(cell(N - 1, 1), FloatToStr(x + 0.5));

        // Handed over cell by cell: the same cells, column after column,
        // the empty ones as null texts.
        int nextColumn = 0, nextRow = 0;
        bool sameCells = true;
        const int columns = engine_input_cells(d, f, x + 0.5, [&](int c, int r, const QString& t) {
            sameCells = sameCells && c == nextColumn && r == nextRow && t == cell(c, r) && t.isNull() == cell(c, r).isNull();
            if (++nextRow == 4) {
                nextRow = 0;
                ++nextColumn;
            }
        });
        QCOMPARE(columns, N);
        QCOMPARE(nextColumn, N);
        QVERIFY(sameCells);
        for (std::size_t k = 0; k < size; ++k) {
            d.finalMomentLeft[k] = 17.25 * static_cast<double>(k) - 3;
            d.finalMomentRight[k] = -0.5 * static_cast<double>(k * k);
        }
        QVERIFY(engine_own_row(d, N > 2 && cell(2, 0) == QLatin1String("1(L)")) == engine_own_row(d, g));
    }
}

PONTIX_TEST_MAIN(TestBeamSolverSame)
#include "tst_beam_solver_same.moc"
