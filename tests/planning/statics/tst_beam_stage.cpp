// Stage C2n1 on table rows: the branches by the number of supports, the
// second pass with the angle-bracket couples and the clean-up, the support
// forces written back and the deflection list.
#include "testmain.h"
#include "BeamLoadRows.h"
#include "BeamStage.h"

#include "SysUtils.h"

#include <QTest>

#include <cmath>

namespace {

StageSupportRow support(double x, const QString& lk = "GW", const QString& part = "GW M10", double dir = 1)
{
    StageSupportRow r;
    r.X1 = x;
    r.LK = lk;
    r.Bauteil = part;
    r.Richtung = dir;
    return r;
}

StageLoadRow load(double x, double P, double M = 0, double q = 0, double be = 0)
{
    StageLoadRow r;
    r.X1 = x;
    r.Kraft = P;
    r.Moment = M;
    r.Querkraft = q;
    r.BE = be;
    r.Bezeichnung = "Kraft";
    return r;
}

BeamStageInput member(double start, double end)
{
    BeamStageInput in;
    in.memberFound = true;
    in.memberStart = start;
    in.memberEnd = end;
    in.bendingStiffness = 21000;
    in.sectionModulus = "3,5";
    return in;
}

std::vector<double> xs(const std::vector<StageLoadRow>& rows)
{
    std::vector<double> x;
    for (const auto& r : rows)
        x.push_back(r.X1.value_or(0));
    return x;
}

}   // namespace

class TestBeamStage : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings().DecimalSeparator = QChar(','); }
    void twoSupportsWithBrackets();
    void continuousMember();
    void fireKeepsBrackets();
    void cleanUpBetweenPasses();
    void oneSupport();
    void noMember();
    void listLines();
};

// Small angle brackets of size 2 at both ends of a 1000 mm member: the left
// one moves from 100 to 50 with a force row at 150, the right one from 900
// to 950 with rows at 850 (the couple) and 960 (zero).
void TestBeamStage::twoSupportsWithBrackets()
{
    BeamStageInput in = member(0, 1000);
    in.supports = {support(100, "WK", "WK 150/150", 0), support(900, "WK", "WK 150/150", 1)};
    in.loads = {load(0, 0), load(500, 1)};
    const BeamStageOutput out = run_beam_stage(in);
    QVERIFY(out.solved);
    QCOMPARE(out.supports.size(), std::size_t(2));
    QCOMPARE(*out.supports[0].X1, 50.0);
    QCOMPARE(*out.supports[1].X1, 950.0);
    QCOMPARE(xs(out.loads), (std::vector<double>{0, 150, 500, 850, 960}));
    // kf is 0 for a member of 1000 mm: Pc = R W / (W + 100 / W) - R.
    const double W = 3.5, R = 0.5;
    const double Pc = R * W / (W + 100 / W) - R;
    QVERIFY(std::abs(*out.loads[1].Kraft - Pc) < 1e-12);
    QVERIFY(std::abs(*out.supports[0].C3 + Pc) < 1e-12);
    QCOMPARE(*out.loads[4].Kraft, 0.0);
    QCOMPARE(out.loads[1].Bezeichnung, QString("Kraft"));
    QCOMPARE(*out.loads[1].Richtung, 1.0);
    // The second pass solves the moved supports with the couple rows.
    const double total = 1 + 2 * Pc;
    QVERIFY(std::abs(*out.supports[0].X3 + *out.supports[1].X3 - total) < 1e-9);
}

void TestBeamStage::continuousMember()
{
    BeamStageInput in = member(0, 3000);
    in.selfWeight = 3;
    in.supports = {support(0), support(1000), support(3000)};
    in.loads = {load(0, 0)};
    BeamStageOutput out = run_beam_stage(in);
    QVERIFY(out.solved);
    QVERIFY(std::abs(*out.supports[0].X3 - 0.125) < 1e-9);
    QVERIFY(std::abs(*out.supports[1].X3 - 2.0625) < 1e-9);
    QVERIFY(std::abs(*out.supports[2].X3 - 0.8125) < 1e-9);
    // The second pass adds a row at the member end.
    QCOMPARE(xs(out.loads).back(), 3000.0);
    // In a ceiling construction the self weight does not count.
    in.construction = 1;
    out = run_beam_stage(in);
    QCOMPARE(*out.supports[1].X3, 0.0);
}

void TestBeamStage::fireKeepsBrackets()
{
    BeamStageInput in = member(0, 1000);
    in.supports = {support(100, "WK", "WK 150/150", 0), support(900, "WK", "WK 150/150", 1)};
    in.loads = {load(500, 1)};
    in.firePicture = true;
    const BeamStageOutput out = run_beam_stage(in);
    QCOMPARE(*out.supports[0].X1, 100.0);
    QCOMPARE(*out.supports[1].X1, 900.0);
    QCOMPARE(xs(out.loads), (std::vector<double>{500}));
    QVERIFY(!out.supports[0].C3.has_value());
}

void TestBeamStage::cleanUpBetweenPasses()
{
    // Two force rows at one position become one with the summed force.
    BeamStageInput in = member(0, 1000);
    in.supports = {support(0), support(1000)};
    in.loads = {load(400, 1.0), load(400, 0.5)};
    BeamStageOutput out = run_beam_stage(in);
    QCOMPARE(out.loads.size(), std::size_t(1));
    QCOMPARE(*out.loads[0].Kraft, 1.5);
    QVERIFY(std::abs(*out.supports[0].X3 - 0.9) < 1e-12);

    // Two supports at one position: the second goes and the span is not solved.
    in.supports = {support(500), support(500)};
    out = run_beam_stage(in);
    QCOMPARE(out.supports.size(), std::size_t(1));
    QVERIFY(!out.solved);
    QVERIFY(out.samples.empty());

    // Three supports of which two coincide: counted again, solved on two.
    in.supports = {support(0), support(1000), support(1000)};
    in.loads = {load(500, 1)};
    out = run_beam_stage(in);
    QCOMPARE(out.supports.size(), std::size_t(2));
    QVERIFY(out.solved);
    QVERIFY(std::abs(*out.supports[0].X3 - 0.5) < 1e-12);

    // Distributed loads are merged again after the clean-up.
    int merges = 0;
    in.mergeDistributed = [&](std::vector<StageLoadRow>&, const std::vector<double>&) { ++merges; };
    run_beam_stage(in);
    QCOMPARE(merges, 2);
}

void TestBeamStage::oneSupport()
{
    // An angle bracket alone: the member continues on both sides and the
    // support row moves to 25.
    BeamStageInput in = member(-300, 700);
    in.supports = {support(0, "WK", "WK 100/100", 0)};
    in.loads = {load(-300, 0.2), load(700, 0.5)};
    BeamStageOutput out = run_beam_stage(in);
    QCOMPARE(*out.supports[0].X1, 25.0);
    QVERIFY(std::abs(*out.supports[0].X3 - 0.7) < 1e-12);
    QVERIFY(out.samples.size() > 50);

    // A strut alone is refused: no force, no line.
    in.supports = {support(0, "ST", "ST 1", 0)};
    out = run_beam_stage(in);
    QCOMPARE(out.refusals, std::vector<int>{250});
    QCOMPARE(*out.supports[0].X3, 0.0);
    QVERIFY(out.samples.empty());

    // A support element with orientation 3 puts the point x = 0 first.
    in = member(0, 800);
    in.supports = {support(0, "SMD", "SMD 1", 3)};
    in.loads = {load(800, 1)};
    out = run_beam_stage(in);
    QVERIFY(out.refusals.empty());
    const BeamSample& first = out.samples.front();
    QCOMPARE(beam_list_line(first.x, first.y, first.yTotal, in.sectionModulus, first.moment),
             QString("0000000,00;0,0000;0,0000;3,5;0,0000;;"));
    QVERIFY(std::abs(*out.supports[0].X3 - 1) < 1e-12);
}

void TestBeamStage::noMember()
{
    BeamStageInput in = member(0, 1000);
    in.memberFound = false;
    in.supports = {support(0), support(1000)};
    in.loads = {load(500, 1)};
    int merges = 0;
    in.mergeDistributed = [&](std::vector<StageLoadRow>&, const std::vector<double>&) { ++merges; };
    const BeamStageOutput out = run_beam_stage(in);
    QCOMPARE(merges, 1);
    QVERIFY(out.samples.empty());
    QVERIFY(!out.supports[0].X3.has_value());
}

void TestBeamStage::listLines()
{
    QCOMPARE(beam_list_line(512.5, 0.99206, 0.99206, "3,5", 250),
             QString("0000512,50;0,9921;0,9921;3,5;250,0000;;"));
    BeamStageInput in = member(0, 1000);
    in.supports = {support(0), support(1000)};
    in.loads = {load(500, 1)};
    const BeamStageOutput out = run_beam_stage(in);
    QCOMPARE(out.samples.size(), std::size_t(251));
    const BeamSample& s = out.samples[50];
    QCOMPARE(beam_list_line(s.x, s.y, s.yTotal, in.sectionModulus, s.moment),
             QString("0000500,00;0,9921;0,9921;3,5;250,0000;;"));
}

PONTIX_TEST_MAIN(TestBeamStage)
#include "tst_beam_stage.moc"
