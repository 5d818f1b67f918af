// What windows do from the program's start, before the user ever opened
// them: the program makes most windows when first used, and a window whose
// timer keeps another window right must still do so. The program starts as
// the user starts it (windows made on first use), and the journey reads what
// the user sees, letting the program's timers tick as a pause would.
#include "Journey.h"

#include "TextLookup.h"

class TestStartDuties : public QObject {
    Q_OBJECT
private slots:
    /// Sample KH02 has no component loads: the workbench button "Belastung -
    /// Bauteile" goes away a few seconds after the sample is calculated (it
    /// stayed, opening an empty table, until the component load window had
    /// once been opened).
    void component_load_button_follows_its_list()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("start_duties"), QStringLiteral("component_load_button")));
            return;
        }
        journey::Journey j(QStringLiteral("start_duties"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open sample KH02"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(QStringLiteral("SpeedButton15"), main);
            j.settle(500);
            j.step(QStringLiteral("calculate and look at the warnings page"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
            j.click(QStringLiteral("SpeedButton25"), main);
            j.settle_after_calculation();
            j.click(QStringLiteral("SpeedButton32"), main);
            QWidget* workbench = j.find(QStringLiteral("Statik1"));
            j.check(workbench != nullptr, QStringLiteral("the workbench is there"));
            j.step(QStringLiteral("the button \"%1\" goes away").arg(lookup_text(1545)));
            j.wait_for_ticks([&j, workbench] {
                QWidget* button = j.find(QStringLiteral("Button15"), workbench);
                return button && button->isHidden();
            }, QStringLiteral("the button \"%1\" to go with an empty component load list").arg(lookup_text(1545)));
            j.shot(QStringLiteral("KH02_warnings_page_without_component_loads"), main);
        });
    }
};

PONTIX_TEST_MAIN(TestStartDuties)
#include "tst_start_duties.moc"
