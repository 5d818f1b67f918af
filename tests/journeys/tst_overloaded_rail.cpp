// An overloaded rail: the rail between two walls of the samples with a
// point load of 2 kN added in the force dialog. After "Ergebnisse + AUTO"
// the warnings page says that the stress exceeds the permissible one, the
// results page shows the stress in red, and saving the statics PDF is
// refused with its message.
#include "JourneyBuild.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "TextLookup.h"

class TestOverloadedRail : public QObject {
    Q_OBJECT
private slots:
    /// The breach showed nowhere on screen (the read-outs and their check ran
    /// only while the hidden result diagram painted), yet the PDF was refused.
    void breach_shows_on_screen_and_the_pdf_is_refused()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("overloaded_rail"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("overload"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));

            j.step(QStringLiteral("add 2 kN at 1500 mm"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1500"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit_y"), QStringLiteral("2000"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit5"), QStringLiteral("2"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            j.click(QStringLiteral("SpeedButton25"), main);
            j.settle_after_calculation();
            j.shot(QStringLiteral("warnings"), main);
            const QString permissible = QStringLiteral("185,2");
            const QString warnings = j.read(QStringLiteral("Memo1"));
            j.check(warnings.contains(permissible + QStringLiteral(" N/mm^2")),
                    QStringLiteral("the warnings page reads \"%1\"").arg(warnings));

            j.step(QStringLiteral("the results page"));
            j.click(QStringLiteral("SpeedButton7"), main);
            j.shot(QStringLiteral("results"), main);
            QWidget* workbench = j.find(QStringLiteral("Statik1"));
            j.wait_for([&] { return j.find(QStringLiteral("Panel11"), workbench)->isVisible(); }, QStringLiteral("the results page"));
            const QString shownPermissible = j.read(QStringLiteral("Panel11"), workbench);
            j.check(shownPermissible == permissible, QStringLiteral("the permissible stress reads %1").arg(shownPermissible));
            QString stress = j.read(QStringLiteral("maxBS"));
            j.check(stress.replace(QLatin1Char(','), QLatin1Char('.')).toDouble() > 185.2,
                    QStringLiteral("the stress reads %1").arg(j.read(QStringLiteral("maxBS"))));
            auto* stressPanel = dynamic_cast<TPanel*>(j.find(QStringLiteral("maxBS")));
            j.check(stressPanel && stressPanel->shown_color() == clRed, QStringLiteral("the stress is not shown in red"));

            j.step(QStringLiteral("save the statics PDF"));
            const QString refusal = journey::refused_statics_pdf(j, journey::work_folder() + QStringLiteral("/overloaded.st2"),
                                                                 journey::work_folder() + QStringLiteral("/overloaded.pdf"));
            // The refusal says first that no PDF is made, then why.
            j.check(refusal.startsWith(lookup_text(964) + QLatin1Char('\n')), QStringLiteral("the PDF command said \"%1\"").arg(refusal));
            // The boxes speak the program's language down to their buttons.
            j.check(j.pressed_buttons() == QStringList{QStringLiteral("OK")},
                    QStringLiteral("the buttons read %1").arg(j.pressed_buttons().join(QStringLiteral(", "))));
        });
    }
};

PONTIX_TEST_MAIN(TestOverloadedRail)
#include "tst_overloaded_rail.moc"
