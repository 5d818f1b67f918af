// A rail between two walls, as an English-speaking user works on it: the
// sample opened from its button, a pipe placed with the pipe dialog's
// default values, "Results + AUTO": the span sags between L/200 and L/100,
// the run ends on the warnings page, which says so, with the status line
// saying there are warnings, and the statics PDF is refused; the
// construction saved and the program closed; then the program started
// again, the construction opened from the list of recent projects and
// calculated: the same numbers, the same warnings, the same refusal. After
// each open the editor shows its result diagram and its status line.
#include "JourneyBuild.h"
#include "StartupRules.h"
#include "cut_texts.h"

#include "ComCtrls.h"
#include "TextLookup.h"

// Named, not anonymous: the journeys build as one unit.
namespace rail_walls {

// The editor after an open: the strip of the result diagram below the
// drawing and the status line at its foot are shown, with room, and nothing
// lies over them (the strip had no height and the ruler covered the status
// line). Once calculated, the diagram fills its strip.
void check_diagram_and_status(journey::Journey& j, const QString& shot, bool calculated)
{
    QWidget* editor = j.find(QStringLiteral("Graph01"));
    j.check(editor && editor->isVisible(), QStringLiteral("the editor is not shown"));
    QWidget* strip = j.find(QStringLiteral("Panel2a"), editor);
    QWidget* diagram = j.find(QStringLiteral("PaintBox4"), editor);
    QWidget* status = j.find(QStringLiteral("StatusBar1"), editor);
    j.check(strip && strip->isVisible(), QStringLiteral("the strip of the result diagram is not shown"));
    j.check(status && status->isVisible(), QStringLiteral("the status line is not shown"));
    j.shot(shot, editor);
    j.check(strip->height() > 100, QStringLiteral("the strip of the result diagram is %1 px high").arg(strip->height()));
    j.check(status->height() > 0, QStringLiteral("the status line is %1 px high").arg(status->height()));
    QList<QWidget*> shown{strip, status};
    if (calculated) {
        j.check(diagram && diagram->isVisible() && diagram->height() == strip->height(),
                QStringLiteral("the result diagram does not fill its strip"));
        shown << diagram;
    }
    for (QWidget* w : shown) {
        j.check_on_screen(w, w->objectName());
        QString hider;
        const QRegion hidden = QRegion(w->rect()).subtracted(pontix_test::cut_detail::seen_part(w, editor, w->rect(), &hider));
        j.check(hidden.isEmpty(), QStringLiteral("%1 is %2 px high, %3 px of it hidden by %4")
                                      .arg(w->objectName()).arg(w->height()).arg(hidden.boundingRect().height()).arg(hider));
    }
    const QStringList cut = pontix_test::describe_cut_texts(pontix_test::cut_texts(editor, [status](QWidget* w) { return w != status; }));
    j.check(cut.isEmpty(), QStringLiteral("cut: %1").arg(cut.join(QStringLiteral("; "))));
}

// Right after the run: the warning that refuses the PDF is on screen, the
// warnings page open and the status line saying there are warnings; then
// the user turns to the results page.
void warned_after_the_run(journey::Journey& j)
{
    j.step(QStringLiteral("the run ends on its warnings"));
    QWidget* memo = j.find(QStringLiteral("Memo1"), j.find(QStringLiteral("Statik1")));
    j.check(memo && memo->isVisible(), QStringLiteral("the warnings page is not shown after the run"));
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
    TStatusPanel* panel = bar ? bar->Panels(2) : nullptr;
    const QString status = panel ? panel->text() : QString();
    j.check(status == lookup_text(285), QStringLiteral("the status line reads \"%1\"").arg(status));
    j.click(QStringLiteral("SpeedButton7"), j.main_window());
}

// The warnings page's lines, read where the user reads them; the results
// page is shown again afterwards.
QString shown_warnings(journey::Journey& j)
{
    QWidget* main = j.main_window();
    j.click(QStringLiteral("SpeedButton32"), main);
    const QString warnings = j.read(QStringLiteral("Memo1"), j.find(QStringLiteral("Statik1"))).trimmed();
    j.click(QStringLiteral("SpeedButton7"), main);
    return warnings.split(QLatin1Char('\n')).join(QStringLiteral(" | "));
}

// The band's warning for a span rated between L/200 and L/100.
QString tolerable_span_warning()
{
    return lookup_text(284) + QLatin1Char(' ') + lookup_text(440) + QStringLiteral(" >L/200 ... <L/100");
}

QString construction()
{
    return journey::work_folder() + QStringLiteral("/rail.st2");
}

}  // namespace rail_walls

class TestRailBetweenWalls : public QObject {
    Q_OBJECT
private slots:
    /// The pipe dialog's defaults place a pipe in a locale with a decimal
    /// point (its hidden safety factor "1,0" was refused by the table and left
    /// a half-made row behind); the reopened construction agrees with the
    /// saved one. After an open the diagram had no room and the ruler
    /// covered the status line; the band's warning came only with a diagram
    /// painted on screen, so the PDF refusal depended on the paint.
    void place_calculate_save_and_open_again()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY2(inst.run(QStringLiteral("rail_between_walls"), QStringLiteral("build"), QStringLiteral("en_GB.UTF-8")),
                     "the first run of the program");
            QVERIFY2(inst.run(QStringLiteral("rail_between_walls"), QStringLiteral("reopen"), QStringLiteral("en_GB.UTF-8")),
                     "the second run of the program");
            return;
        }
        if (journey::part() == QLatin1String("build"))
            build_and_save();
        else
            open_again();
    }

private:
    void build_and_save()
    {
        journey::Journey j(QStringLiteral("rail"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle(500);
            rail_walls::check_diagram_and_status(j, QStringLiteral("opened_diagram_and_status"), false);

            const QStringList rowsBefore = journey::element_rows(j);
            j.step(QStringLiteral("open the pipe dialog and leave it with Escape"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            j.press_key(pipes, Qt::Key_Escape, QStringLiteral("the pipe dialog"));
            j.check(!pipes->isVisible(), QStringLiteral("Escape left the pipe dialog open"));
            j.check(journey::element_rows(j) == rowsBefore, QStringLiteral("Escape placed something"));

            j.step(QStringLiteral("open the holder dialog and leave it with Escape"));
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.click(QStringLiteral("SpeedButton19"), main);
            j.click(QStringLiteral("SpeedButton14"), statics);
            QWidget* holders = j.find(QStringLiteral("Datenmodul_WBD"));
            j.check(holders && holders->isVisible(), QStringLiteral("the holder dialog did not open"));
            j.shot(QStringLiteral("holder_dialog"), holders);
            j.press_key(holders, Qt::Key_Escape, QStringLiteral("the holder dialog"));
            j.check(!holders->isVisible(), QStringLiteral("Escape left the holder dialog open"));
            j.check(journey::element_rows(j) == rowsBefore, QStringLiteral("Escape placed something"));

            j.step(QStringLiteral("place a pipe with the dialog's defaults"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            j.check(pipes->isVisible(), QStringLiteral("the pipe dialog did not open again"));
            j.shot(QStringLiteral("pipe_dialog"), pipes);
            j.click(QStringLiteral("Button1"), pipes);
            j.settle(500);
            j.check(j.messages().isEmpty(), QStringLiteral("Apply said: %1").arg(j.messages().join(QStringLiteral("; "))));
            j.shot(QStringLiteral("pipe_placed"), main);

            journey::press_results_and_auto(j);
            rail_walls::warned_after_the_run(j);
            const QStringList shown = journey::results_page_values(j);
            j.shot(QStringLiteral("results"), main);
            rail_walls::check_diagram_and_status(j, QStringLiteral("calculated_diagram_and_status"), true);
            for (const QString& v : shown)
                j.check(v != QLatin1String("0.00") && !v.isEmpty(), QStringLiteral("the results page shows %1").arg(shown.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("the span sags between L/200 and L/100"));
            const QString rating = j.read(QStringLiteral("Panel16nn")).trimmed();
            j.check(rating == QLatin1String("< L/150") || rating == QLatin1String("< L/100"),
                    QStringLiteral("the deflection is rated \"%1\"").arg(rating));
            const QString warnings = rail_walls::shown_warnings(j);
            j.check(warnings == rail_walls::tolerable_span_warning(), QStringLiteral("the warnings page reads \"%1\"").arg(warnings));
            j.check(journey::element_rows(j).join(QLatin1Char('\n')).contains(QStringLiteral("21.3 x 2"))
                        || journey::element_rows(j).join(QLatin1Char('\n')).contains(QStringLiteral("21,3 x 2")),
                    QStringLiteral("the element list shows no pipe 21.3 x 2"));

            j.step(QStringLiteral("save the statics PDF"));
            const QString refusal = journey::refused_statics_pdf(j, rail_walls::construction(), journey::work_folder() + QStringLiteral("/rail.pdf"),
                                                                 {QStringLiteral("File"), QStringLiteral("Save as PDF")});
            // The refusal says first that no PDF is made, then why.
            j.check(refusal.startsWith(lookup_text(964) + QLatin1Char('\n')), QStringLiteral("the PDF command said \"%1\"").arg(refusal));
            j.check(QFileInfo::exists(rail_walls::construction()), QStringLiteral("the construction was not saved"));

            j.step(QStringLiteral("close the program"));
            journey::keep_for_next_run(j, QStringLiteral("results.txt"), shown + QStringList{rating, warnings});
            journey::close_saved_program(j, [main] { main->close(); });
        });
    }

    void open_again()
    {
        journey::Journey j(QStringLiteral("rail_reopen"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open from the recent list"));
            j.choose_menu({QStringLiteral("File"), QStringLiteral("Recently saved projects"),
                           recent_menu_caption(rail_walls::construction())});
            j.settle(500);
            j.shot(QStringLiteral("opened"), main);
            rail_walls::check_diagram_and_status(j, QStringLiteral("opened_diagram_and_status"), false);

            j.step(QStringLiteral("the element list shows in the main window"));
            QWidget* list = j.find(QStringLiteral("DBTeile"));
            j.check(list && list->isVisible(), QStringLiteral("the element list is not shown after opening"));
            j.check_on_screen(list, QStringLiteral("the element list"));
            const QRect client(main->mapToGlobal(QPoint(0, 0)), main->size());
            const QRect shown(list->mapToGlobal(QPoint(0, 0)), list->size());
            j.check(client.contains(shown),
                    QStringLiteral("the element list stands at %1,%2 %3x%4, outside the main window at %5,%6 %7x%8")
                        .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                        .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height()));
            j.shot(QStringLiteral("element_list"), list);
            journey::press_results_and_auto(j);
            rail_walls::warned_after_the_run(j);
            j.shot(QStringLiteral("results"), main);
            rail_walls::check_diagram_and_status(j, QStringLiteral("calculated_diagram_and_status"), true);
            const QStringList before = journey::kept_from_last_run(j, QStringLiteral("results.txt"));
            const QStringList now = journey::results_page_values(j)
                + QStringList{j.read(QStringLiteral("Panel16nn")).trimmed(), rail_walls::shown_warnings(j)};
            j.check(now == before, QStringLiteral("saved %1, opened again %2").arg(before.join(QStringLiteral(" / ")), now.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("save the statics PDF"));
            const QString refusal = journey::refused_statics_pdf(j, QString(), journey::work_folder() + QStringLiteral("/rail.pdf"),
                                                                 {QStringLiteral("File"), QStringLiteral("Save as PDF")});
            // The refusal says first that no PDF is made, then why.
            j.check(refusal.startsWith(lookup_text(964) + QLatin1Char('\n')), QStringLiteral("the PDF command said \"%1\"").arg(refusal));
        });
    }
};

PONTIX_TEST_MAIN(TestRailBetweenWalls)
#include "tst_rail_between_walls.moc"
