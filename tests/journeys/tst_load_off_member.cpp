// A load that acts on no member: the wall mount on a support element of
// the samples (its member of 200 mm is carried right of the fixing at
// 65 mm only) and a force of 0,4 kN typed into the force dialog at x = 0,
// y = 0, the values a user leaves standing. After "Ergebnisse + AUTO" the
// warnings page names the force with its place, the status line says there
// are warnings, and the statics PDF and the preview are refused, both
// naming the load no member carries first.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"


class TestLoadOffMember : public QObject {
    Q_OBJECT
private slots:
    /// 0,4 kN at x = 0, y = 0 went into "Summe aller Kräfte" while the
    /// results stayed and the warnings page stayed empty: the proof would
    /// have been signed without it.
    void force_beside_the_member_is_named_and_refuses_the_proof()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("load_off_member"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("load_off_member"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the wall mount on a support element (KH07)"));
            journey::open_sample(j, QStringLiteral("SpeedButton36"));

            j.step(QStringLiteral("calculate it as it is: no warning"));
            journey::results_and_auto(j);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            QWidget* memo = j.find(QStringLiteral("Memo1"), statics);
            j.check(memo && journey::shown_text(memo).trimmed().isEmpty(),
                    QStringLiteral("the sample warns: \"%1\"").arg(memo ? journey::shown_text(memo) : QString()));

            j.step(QStringLiteral("0,4 kN at x = 0, y = 0 in the force dialog"));
            journey::place_point_force(j, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0,4"));

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("warnings_page"), main);
            const QString warnings = journey::shown_text(memo).trimmed();
            const QString named = QStringLiteral("x = 0 mm, y = 0 mm: Kraft ") + lookup_text(1600);
            j.check(warnings.contains(named), QStringLiteral("the warnings page reads \"%1\"").arg(warnings));
            j.check(memo->isVisible(), QStringLiteral("the warnings page is not shown after the run"));
            auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
            TStatusPanel* panel = bar ? bar->Panels(2) : nullptr;
            const QString status = panel ? panel->text() : QString();
            j.shot(QStringLiteral("status_line"), j.find(QStringLiteral("Graph01")));
            j.check(status == lookup_text(285), QStringLiteral("the status line reads \"%1\"").arg(status));

            j.step(QStringLiteral("save the statics PDF: refused"));
            const QString construction = journey::work_folder() + QStringLiteral("/load_off_member.st2");
            const QString refusal = journey::refused_statics_pdf(j, construction, journey::work_folder() + QStringLiteral("/load_off_member.pdf"));
            // The refusal's first line names its cause: a load no member carries.
            j.check(refusal.startsWith(lookup_text(2102) + QLatin1Char('\n')), QStringLiteral("the PDF command said \"%1\"").arg(refusal));

            j.step(QStringLiteral("the preview refuses as the PDF does"));
            QString previewSaid;
            j.answer_message(QMessageBox::Ok, &previewSaid);
            j.choose_menu({QStringLiteral("Datei"), journey::plain(lookup_text(330, 1))});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the preview's refusal"));
            j.check_answered();
            j.check(previewSaid.startsWith(lookup_text(2105)), QStringLiteral("the preview said \"%1\"").arg(previewSaid));
            j.check(!j.find(QStringLiteral("ReportPreview")) || !j.find(QStringLiteral("ReportPreview"))->isVisible(),
                    QStringLiteral("the preview opened"));
        });
    }
};

PONTIX_TEST_MAIN(TestLoadOffMember)
#include "tst_load_off_member.moc"
