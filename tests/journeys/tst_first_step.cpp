// The first minutes of a new user: the empty start tells what to do first,
// and the button it names opens the choice of construction kinds.
#include "Journey.h"

#include "ComCtrls.h"
#include "TextLookup.h"

namespace {

// What panel `n` of the editor's status line reads.
QString status_panel(journey::Journey& j, int n)
{
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
    j.check(bar && bar->isVisible(), QStringLiteral("the editor shows no status line"));
    TStatusPanel* panel = bar->Panels(n);
    return panel ? panel->text() : QString();
}

}

class TestFirstStep : public QObject {
    Q_OBJECT
private slots:
    /// The empty start gave no hint of a first step.
    void empty_start_names_the_first_step()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("first_step"), QStringLiteral("all"), QStringLiteral("en_GB.UTF-8")));
            return;
        }
        if (journey::part() != QLatin1String("all"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("first_step"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("read the status line of the empty start"));
            const QString hint = lookup_text(1202);
            j.wait_for([&] { return status_panel(j, 3) == hint; },
                       QStringLiteral("the first step in the status line (it reads \"%1\")").arg(status_panel(j, 3)), 8000);
            j.shot(QStringLiteral("hint"), main);

            j.step(QStringLiteral("open the choice of construction kinds"));
            j.click(QStringLiteral("SpeedButton26"), main);
            j.settle(300);
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            j.check(kinds && kinds->isVisible(), QStringLiteral("the design preselection did not open"));
            j.shot(QStringLiteral("kinds"), kinds);

            // The anchors kind places nothing: the drawing stays empty, but the
            // first step is done and the status line must not ask for it again.
            j.step(QStringLiteral("choose the ceiling connection with anchors"));
            j.click(QStringLiteral("SpeedButton4"), kinds);
            j.wait_for([&] { return status_panel(j, 3) != hint && !status_panel(j, 3).isEmpty(); },
                       QStringLiteral("the status line past the first step (it reads \"%1\")").arg(status_panel(j, 3)), 8000);
            j.shot(QStringLiteral("kind_chosen"), main);
        });
    }

    /// Choosing the pipes kind left the status line asking for the first
    /// step, a construction kind, although the kind was chosen.
    void pipes_kind_names_the_next_step()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("first_step"), QStringLiteral("pipes"), QStringLiteral("en_GB.UTF-8")));
            return;
        }
        if (journey::part() != QLatin1String("pipes"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("first_step_pipes"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString hint = lookup_text(1202);
            j.wait_for([&] { return status_panel(j, 3) == hint; },
                       QStringLiteral("the first step in the status line (it reads \"%1\")").arg(status_panel(j, 3)), 8000);

            j.step(QStringLiteral("choose the pipes kind"));
            j.click(QStringLiteral("SpeedButton26"), main);
            j.settle(300);
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            j.check(kinds && kinds->isVisible(), QStringLiteral("the design preselection did not open"));
            j.click(QStringLiteral("SpeedButton3"), kinds);
            // Read as the user reads it right after the click, before any
            // of the program's timers ran: the pipes run between two walls,
            // the left one placed with the kind, so the right wall is next.
            const QString next = lookup_text(1460);
            j.check(status_panel(j, 3) == next,
                    QStringLiteral("after the choice the status line reads \"%1\"").arg(status_panel(j, 3)));
            j.shot(QStringLiteral("pipes_chosen"), main);
        });
    }
};

PONTIX_TEST_MAIN(TestFirstStep)
#include "tst_first_step.moc"
