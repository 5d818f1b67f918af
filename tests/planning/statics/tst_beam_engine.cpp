// The continuous member with the rail engine's moment distribution in place
// of the solver's own, handed over as the beam analysis does it (input grid,
// worksheet, row 90), held to the finite-element model.
#include "testmain.h"

#include "BeamCases.h"
#include "BeamEngineGrid.h"
#include "MomentDistribution.h"
#include "SysUtils.h"

namespace {

// Solves the case with the engine's end moments; ran tells whether the
// engine gave any.
BeamResult engine_solve(const Case& c, bool& ran)
{
    BeamInput in = input_of(c);
    ran = false;
    const bool firstFixed = c.supports.front().clamped, lastFixed = c.supports.back().clamped;
    const double memberEnd = c.end;
    in.distribution = [&ran, firstFixed, lastFixed, memberEnd](const BeamSpanData& d, std::vector<double>& fl,
                                                              std::vector<double>& fr) {
        const GridTexts grid = engine_input_grid(d, engine_end_code(firstFixed, lastFixed), memberEnd);
        const ceiling::DistributionSheet sheet =
            ceiling::run_moment_distribution(grid, FormatFloat(QStringLiteral("0.0000"), 7.1));
        if (!sheet.balanced)
            return false;
        QStringList headers, row90;
        for (const auto& col : sheet.sheet) {
            headers << col[0];
            row90 << col[90];
        }
        const std::optional<EngineMoments> m = engine_moments(headers, row90, d.supports);
        if (!m)
            return false;
        for (std::size_t i = 0; i < m->finalLeft.size() && i < fl.size(); ++i) {
            fl[i] = m->finalLeft[i];
            fr[i] = m->finalRight[i];
        }
        ran = true;
        return true;
    };
    return solve_beam(in);
}

// Two spans between two overhangs, the layout whose single joint balance
// must take both overhang moments and both pinned far ends.
const std::vector<Case>& engine_two_span_cases()
{
    static const std::vector<Case> all = {
        {"spans 1000/1500 between overhangs", 0, 3500, {{500}, {1500}, {3000}}, {{1000, 0.6, 0}, {2200, 0.9, 0}},
         {{0, 3500, 0.02}}},
        {"rail ends at the supports, 2 kN/m and 1 kN", 0, 2000, {{0}, {1000}, {2000}}, {{500, 1, 0}}, {{0, 2000, 2}}},
        {"overhangs 300, 2 kN/m and 1 kN", -300, 2300, {{0}, {1000}, {2000}}, {{700, 1, 0}}, {{-300, 2300, 2}}},
        {"long right overhang, heavy tip", 0, 4000, {{400}, {1200}, {3200}}, {{1600, 0.8, 0}, {4000, 1.2, 0}},
         {{0, 4000, 0.5}}},
        {"unequal spans, partial loads, self weight", -200, 2900, {{0}, {1600}, {2300}},
         {{-200, 0.4, 0}, {900, 1.5, 0}, {2600, 0.3, 0}}, {{100, 700, 1.2}, {1800, 2900, 0.8}}, 0.4},
    };
    return all;
}

}   // namespace

class TestBeamEngine : public QObject {
    Q_OBJECT

private slots:
    void againstFiniteElements_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < engine_two_span_cases().size(); ++i)
            QTest::newRow(engine_two_span_cases()[i].name) << 0 << int(i);
        // Every continuous member of the solver's own table as well.
        for (std::size_t i = 0; i < cases().size(); ++i)
            if (cases()[i].supports.size() >= 3)
                QTest::newRow(cases()[i].name) << 1 << int(i);
    }
    void againstFiniteElements()
    {
        QFETCH(int, table);
        QFETCH(int, index);
        const Case& c = (table == 0 ? engine_two_span_cases() : cases())[static_cast<std::size_t>(index)];
        bool ran = false;
        const BeamResult r = engine_solve(c, ran);
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(ran);
        const FeBeam fe(fe_of(c));
        const std::size_t e = c.supports.size();
        double largest = 0;
        for (std::size_t k = 0; k < e; ++k)
            largest = std::max(largest, std::abs(fe.moment(c.supports[k].x, k + 1 < e ? 1 : -1)));
        double worst = 0;
        for (std::size_t k = 0; k < e; ++k) {
            const double m = fe.moment(c.supports[k].x, k + 1 < e ? 1 : -1);
            worst = std::max(worst, std::abs(r.supportMoments[k] - m) / largest);
        }
        qInfo("largest deviation of the support moments %.6f %%", worst * 100);
        QVERIFY2(worst <= 1e-3, qPrintable(QString::number(worst * 100) + QStringLiteral(" %")));
        for (std::size_t k = 0; k < e; ++k)
            QVERIFY2(std::abs(r.reactions[k] - fe.reaction(k)) <= 1e-3 * std::max(1.0, std::abs(fe.reaction(k))),
                     qPrintable(QString("support %1: %2 vs %3").arg(k).arg(r.reactions[k]).arg(fe.reaction(k))));
    }

    // Supports at 0, 1000 and 2000 mm, 2 kN/m and 1 kN at 500 mm: the
    // three-moment equation gives 4000 M = 2*1000^3/4 * 2 + 1*500*(1000^2 - 500^2),
    // M = 343.75 kN*mm hogging at the middle support.
    void threeMomentEquation()
    {
        bool ran = false;
        const BeamResult r = engine_solve(engine_two_span_cases()[1], ran);
        QVERIFY(ran);
        QVERIFY2(std::abs(r.supportMoments[1] + 343.75) < 1e-4, qPrintable(QString::number(r.supportMoments[1], 'f', 6)));
    }
};

PONTIX_TEST_MAIN(TestBeamEngine)
#include "tst_beam_engine.moc"
