// Texts cut by their controls, in every interface language the program
// offers, on the windows where users found them cut: the fire-case panel of
// the building page, the editor's strip after a construction was opened, the
// element list, the pipe dialog with its buttons at the foot, the holder and
// force dialogs, the statics warnings and results pages after a run, and the
// four fixed-point module windows (the L-bend with its note and its
// drawing), each opened from its sample, and the trestle after File > New
// with no clamp found. Every text of these windows is
// measured with the font it is painted in (see cut_texts.h).
#include "Journey.h"
#include "TextLookup.h"
#include "cut_texts.h"

class TestWindowTexts : public QObject {
    Q_OBJECT
private slots:
    void texts_fit_data() { journey::every_language_rows(); }

    /// The fire-resistance label, the L-bend note, drawing and result label,
    /// and the pipe dialog's bottom buttons were cut.
    void texts_fit()
    {
        QFETCH(QString, language);
        const QString tag = language.left(2);
        if (!journey::in_program_folder()) {
            // The main window and the status bar show the opened file with
            // its path: the program stands in a folder of the usual length,
            // whatever the temporary folder of this machine is called.
            journey::Installation inst(QStringLiteral("/tmp"));
            QVERIFY(inst.run(QStringLiteral("window_texts"), tag, language));
            return;
        }
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("texts_") + tag);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QStringList cut;
            // A caption shortened to a fixed room ends in "…" and carries the
            // whole text as its hint; one cut without that mark ("Change in
            // leng") shows as whole but is not.
            auto collect = [&](QWidget* window, const QString& label) {
                j.shot(label, window);
                for (const QString& c : pontix_test::describe_cut_texts(pontix_test::cut_texts(window)))
                    cut << label + QStringLiteral(": ") + c;
                for (QWidget* w : window->findChildren<QWidget*>()) {
                    auto* c = dynamic_cast<TControl*>(w);
                    if (c && w->isVisible() && c->caption().contains(QChar(0x2026))
                        && w->toolTip().size() < c->caption().size() - 1)
                        cut << label + QStringLiteral(": %1 \"%2\": shortened without the whole text as its hint")
                                           .arg(w->objectName(), c->caption());
                }
            };

            j.step(QStringLiteral("a wall-to-wall construction with the fire case"));
            j.click(QStringLiteral("SpeedButton26"), main);
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            j.check(kinds && kinds->isVisible(), QStringLiteral("the design preselection did not open"));
            j.click(QStringLiteral("SpeedButton_brand"), kinds);
            j.click(QStringLiteral("SpeedButton34"), kinds);
            j.settle(500);
            QWidget* fire = j.find(QStringLiteral("LabelFWD"), main);
            j.check(fire && fire->isVisible(), QStringLiteral("the fire-case panel is not shown"));
            collect(main, QStringLiteral("fire_case"));

            j.step(QStringLiteral("open the rail between two walls"));
            j.answer_message(QMessageBox::No);   // the new construction is not kept
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle(500);
            j.check_answered();
            collect(main, QStringLiteral("opened"));

            j.step(QStringLiteral("the pipe dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            collect(pipes, QStringLiteral("pipe_dialog"));
            j.press_key(pipes, Qt::Key_Escape, QStringLiteral("the pipe dialog"));

            j.step(QStringLiteral("the element list"));
            QWidget* elements = j.find(QStringLiteral("DBTeile"));
            j.check(elements && elements->isVisible(), QStringLiteral("the element list is not shown"));
            collect(elements, QStringLiteral("element_list"));

            j.step(QStringLiteral("the holder dialog"));
            j.click(QStringLiteral("SpeedButton19"), main);
            j.click(QStringLiteral("SpeedButton14"), j.find(QStringLiteral("Statik1")));
            QWidget* holders = j.find(QStringLiteral("Datenmodul_WBD"));
            j.check(holders && holders->isVisible(), QStringLiteral("the holder dialog did not open"));
            collect(holders, QStringLiteral("holder_dialog"));
            j.press_key(holders, Qt::Key_Escape, QStringLiteral("the holder dialog"));

            j.step(QStringLiteral("the force dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            collect(force, QStringLiteral("force_dialog"));
            j.press_key(force, Qt::Key_Escape, QStringLiteral("the force dialog"));

            // The sample sags past L/200: the run ends on its warnings page;
            // the results page is one click away.
            journey::press_results_and_auto(j);
            collect(main, QStringLiteral("warnings"));
            j.click(QStringLiteral("SpeedButton7"), main);
            QWidget* stress = j.find(QStringLiteral("maxBS"), main);
            j.check(stress && stress->isVisible(), QStringLiteral("the results page is not shown"));
            collect(main, QStringLiteral("results"));

            // The four fixed-point modules, each opened from its sample, in
            // the main window's smallest size: the page of each scrolls.
            struct Module {
                const char* label;
                const char* sample;
                const char* window;
            };
            for (const Module& m : {Module{"lbend", "SpeedButton47", "LBogen"}, Module{"ubend", "SpeedButton48", "UBogen"},
                                    Module{"axial", "SpeedButton49", "Axial"}, Module{"trestle", "SpeedButton50", "Festp_01"}}) {
                const QString sample = QString::fromLatin1(m.sample);
                j.step(QStringLiteral("the %1 sample").arg(QLatin1String(m.label)));
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, sample), main);
                j.click(sample, main);
                j.settle(500);
                QWidget* module = j.find(QString::fromLatin1(m.window));
                j.check(module && module->isVisible(), QStringLiteral("the %1 window did not open").arg(QLatin1String(m.window)));
                collect(main, QString::fromLatin1(m.label));
            }

            // A new trestle project finds no clamp: the narrow red panel
            // says so whole, or shortened with the whole text as its hint.
            j.step(QStringLiteral("the trestle after File > New"));
            j.answer_every_message(QMessageBox::No);
            j.choose_menu({journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(326, 1))});
            j.settle(500);
            j.answer_every_message(QMessageBox::NoButton);
            auto* clamp = dynamic_cast<TControl*>(j.find(QStringLiteral("Panel11"), j.find(QStringLiteral("Festp_01"))));
            j.check(clamp && clamp->isVisible(), QStringLiteral("the trestle's clamp panel is not shown"));
            const QString noClamp = lookup_text(394);
            const QString shown = clamp->caption();
            const bool whole = shown == noClamp && clamp->hint().isEmpty();
            const bool shortened = shown.endsWith(QChar(0x2026)) && noClamp.startsWith(shown.chopped(1))
                                   && clamp->hint() == noClamp;
            j.check(whole || shortened, QStringLiteral("the clamp panel shows \"%1\" (hint \"%2\") for \"%3\"")
                                             .arg(shown, clamp->hint(), noClamp));
            collect(main, QStringLiteral("trestle_no_clamp"));

            j.check(cut.isEmpty(), QStringLiteral("cut texts:\n%1").arg(cut.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
