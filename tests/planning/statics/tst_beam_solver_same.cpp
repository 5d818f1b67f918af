// The beam solver's loops were made cheaper (strips of pieces without
// length, buffers, hoisted values); every double it hands on must stay what
// the solver gave before. A table of random members on one, two and many
// supports, with held ends, overhangs, loads on the supports, point moments,
// pieces with and without length and self weight, is solved by the solver
// and by the kept earlier solver, and every number is compared bit for bit.
#include "testmain.h"
#include "BeamSolver.h"
#include "BeamSolverReference.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>

class TestBeamSolverSame : public QObject {
    Q_OBJECT
private slots:
    void randomMembersBitForBit();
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
    }
    QVERIFY(withPieces > 100);
}

PONTIX_TEST_MAIN(TestBeamSolverSame)
#include "tst_beam_solver_same.moc"
