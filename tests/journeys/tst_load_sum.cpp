// "Summe aller Kräfte" in the editor's status line counts every load placed
// so far as soon as it is placed: on the sample KH03, four forces of
// 0,10 kN placed one after the other with the force dialog. The line lagged
// one placement (after the fourth load it showed the sum of three) until
// the next action or the list's watch.
#include "Journey.h"
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"

namespace load_sum {

using journey::Journey;

// The vertical sum the status line shows, in kN; -1 without one.
double shown_fy(Journey& j)
{
    TStatusPanel* p = journey::editor_status_panel(j, 3);
    const QString t = p ? p->text() : QString();
    if (!t.startsWith(lookup_text(392)) || !t.contains(QStringLiteral("Fy=")))
        return -1;
    return journey::shown_number(t.section(QStringLiteral("Fy="), 1).section(QLatin1Char(' '), 0, 0));
}

}  // namespace load_sum

using namespace load_sum;

class TestLoadSum : public QObject {
    Q_OBJECT
private slots:
    void sum_counts_each_load_at_once()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("load_sum"), QStringLiteral("forces")));
            return;
        }
        if (journey::part() != QLatin1String("forces"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("load_sum"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the sample KH03"));
            journey::open_sample(j, QStringLiteral("SpeedButton29"));
            double before = -1;
            j.wait_for_ticks([&] { before = shown_fy(j); return before >= 0; }, QStringLiteral("the sample's load sum"));
            QStringList wrong;
            for (int i = 1; i <= 4; ++i) {
                j.step(QStringLiteral("force %1 of 0,10 kN").arg(i));
                journey::place_point_force(j, QString::number(50 + 50 * i), QStringLiteral("2000"), QStringLiteral("0,1"));
                const double shown = shown_fy(j);
                if (std::abs(shown - (before + 0.1 * i)) > 0.005)
                    wrong << QStringLiteral("after force %1: Fy=%2 kN, not %3 kN").arg(i).arg(shown).arg(before + 0.1 * i);
            }
            j.shot(QStringLiteral("four_forces"), j.main_window());
            j.check(wrong.isEmpty(), QStringLiteral("the status line's sum:\n%1").arg(wrong.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestLoadSum)
#include "tst_load_sum.moc"
