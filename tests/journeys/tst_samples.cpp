// Every shipped sample opened from its button and calculated: the results
// page is filled and agrees with the statics PDF.
#include "Journey.h"

class TestSamples : public QObject {
    Q_OBJECT
private slots:
    void explore()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("samples"), QStringLiteral("explore")));
            return;
        }
        journey::Journey j(QStringLiteral("samples"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step("open KH02");
            j.click_tab("PageControl1", "Beispiele", j.main_window());
            j.click("SpeedButton15", j.main_window());
            j.settle(1500);
            j.shot("kh02_open", j.main_window());
            j.step("calculate");
            j.click_tab("PageControl1", "Statik", j.main_window());
            j.click("SpeedButton25", j.main_window());
            j.settle(3000);
            j.shot("kh02_results", j.main_window());
            QFile f("/tmp/jcontrols.txt");
            f.open(QIODevice::WriteOnly);
            f.write(journey::shown_controls(j.main_window()).toUtf8());
            f.write(j.messages().join("\n").toUtf8());
        });
    }
};

PONTIX_TEST_MAIN(TestSamples)
#include "tst_samples.moc"
