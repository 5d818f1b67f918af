// A ceiling rail on anchors that sags between L/200 and L/100: the rail
// 41/41/2,0 of 3200 mm hung from the ceiling at 2500 mm, anchors at 100 and
// 3100 mm, 450 N in the middle of the 3000 mm span (by hand about 19 mm,
// L/200 = 15 mm). The warning refuses the statics PDF, so the run ends on
// the warnings page with the status line saying there are warnings, as a
// rail's run does.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"

class TestAnchorWarnings : public QObject {
    Q_OBJECT
private slots:
    void run_ends_on_its_warnings()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("anchor_warnings"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("anchor_warnings"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("choose the kind: ceiling connection with anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));

            journey::hang_rail_on_anchors(j, QStringLiteral("3200"), {QStringLiteral("100"), QStringLiteral("3100")});
            j.step(QStringLiteral("450 N at 1600 mm on the rail"));
            journey::place_point_force(j, QStringLiteral("1600"), QStringLiteral("2459"), QStringLiteral("0,45"));

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("after_the_run"), main);

            j.step(QStringLiteral("the run ends on its warnings"));
            QWidget* memo = j.find(QStringLiteral("Memo1"), j.find(QStringLiteral("Statik1")));
            const QString warnings = memo ? journey::shown_text(memo).trimmed() : QString();
            j.check(!warnings.isEmpty(), QStringLiteral("the run gave no warning"));
            j.check(memo && memo->isVisible(), QStringLiteral("the warnings page is not shown after the run (%1)").arg(warnings));
            auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
            TStatusPanel* panel = bar ? bar->Panels(2) : nullptr;
            const QString status = panel ? panel->text() : QString();
            j.check(status == lookup_text(285), QStringLiteral("the status line reads \"%1\"").arg(status));
        });
    }
};

PONTIX_TEST_MAIN(TestAnchorWarnings)
#include "tst_anchor_warnings.moc"
