// A rail between two walls, as an English-speaking user works on it: the
// sample opened from its button, a pipe placed with the pipe dialog's
// default values, "Results + AUTO", the numbers of the results page held
// against the statics PDF, the construction saved and the program closed;
// then the program started again, the construction opened from the list
// of recent projects and calculated: the same numbers.
#include "Journey.h"

class TestRailBetweenWalls : public QObject {
    Q_OBJECT
private slots:
    /// The pipe dialog's defaults place a pipe in a locale with a decimal
    /// point (its hidden safety factor "1,0" was refused by the table and left
    /// a half-made row behind); the results page, the PDF and the reopened
    /// construction agree.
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
            const QStringList shown = journey::results_page_values(j);
            j.shot(QStringLiteral("results"), main);
            for (const QString& v : shown)
                j.check(v != QLatin1String("0.00") && !v.isEmpty(), QStringLiteral("the results page shows %1").arg(shown.join(QStringLiteral(" / "))));

            const QString text = journey::save_statics_pdf(j, {QStringLiteral("File"), QStringLiteral("Save as PDF")},
                                                           journey::work_folder() + QStringLiteral("/rail.st2"),
                                                           journey::work_folder() + QStringLiteral("/rail.pdf"));
            const QStringList printed = journey::pdf_result_values(text);
            j.check(printed == shown, QStringLiteral("page %1, PDF %2").arg(shown.join(QStringLiteral(" / ")), printed.join(QStringLiteral(" / "))));
            j.check(text.contains(QStringLiteral("21,3 x 2")) || text.contains(QStringLiteral("21.3 x 2")),
                    QStringLiteral("the PDF lists no pipe 21.3 x 2"));

            j.step(QStringLiteral("close the program"));
            journey::keep_for_next_run(j, QStringLiteral("results.txt"), shown);
            journey::close_saved_program(j, [main] { main->close(); });
        });
    }

    void open_again()
    {
        journey::Journey j(QStringLiteral("rail_reopen"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString construction = journey::work_folder() + QStringLiteral("/rail.st2");
            j.step(QStringLiteral("open from the recent list"));
            j.choose_menu({QStringLiteral("File"), QStringLiteral("Recently saved projects"), construction});
            j.settle(500);
            j.shot(QStringLiteral("opened"), main);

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
            j.shot(QStringLiteral("results"), main);
            const QStringList before = journey::kept_from_last_run(j, QStringLiteral("results.txt"));
            const QStringList now = journey::results_page_values(j);
            j.check(now == before, QStringLiteral("saved %1, opened again %2").arg(before.join(QStringLiteral(" / ")), now.join(QStringLiteral(" / "))));
        });
    }
};

PONTIX_TEST_MAIN(TestRailBetweenWalls)
#include "tst_rail_between_walls.moc"
