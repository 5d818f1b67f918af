// A frame portal on the floor, one level, overloaded: 80 kN in the middle
// of the span. The member checks find the profile overloaded; the warning
// refuses the statics PDF, so the run ends on the warnings page with the
// status line saying there are warnings, as a rail's run does.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"

class TestPortalWarnings : public QObject {
    Q_OBJECT
private slots:
    void run_ends_on_its_warnings()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_warnings"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("portal_warnings"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("choose the kind: frame portal on the floor"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));

            j.step(QStringLiteral("take the portal over"));
            journey::take_portal_over(j, portal);

            j.step(QStringLiteral("80 kN on the level"));
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("80"));

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            // The results page fills itself in a visible sequence of some seconds.
            j.wait_for([&] { return !j.find(QStringLiteral("ProgressBar2"), statics)->isVisible(); },
                       QStringLiteral("the portal's results"), 20000);
            j.settle(500);
            j.shot(QStringLiteral("after_the_run"), main);

            j.step(QStringLiteral("the run ends on its warnings"));
            QWidget* memo = j.find(QStringLiteral("Memo1"), statics);
            const QString warnings = memo ? journey::shown_text(memo).trimmed() : QString();
            j.check(!warnings.isEmpty(), QStringLiteral("the run gave no warning"));
            j.check(memo && memo->isVisible(), QStringLiteral("the warnings page is not shown after the run (%1)").arg(warnings));
            auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
            TStatusPanel* panel = bar ? bar->Panels(2) : nullptr;
            const QString status = panel ? panel->text() : QString();
            j.check(status == lookup_text(285), QStringLiteral("the status line reads \"%1\" (%2)").arg(status, warnings));
        });
    }
};

PONTIX_TEST_MAIN(TestPortalWarnings)
#include "tst_portal_warnings.moc"
