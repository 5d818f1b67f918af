// Bad numbers typed by a user are refused, not taken as 0: the L-bend
// sample opened from its button, "abc" typed as the operating temperature
// and -12 as the pipe length; each is refused with a message, the field
// shows its last good value again and the expansion stays as it was.
#include "Journey.h"

#include "TextLookup.h"


class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    /// The L-bend took "abc" degrees as 0 and a pipe length of -12 m.
    void bend_refuses_what_is_no_number_and_keeps_the_value()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("bad_input"), QStringLiteral("all")));
            return;
        }
        if (journey::part() != QLatin1String("all"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("bad_input"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the L-bend sample"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(bend && bend->isVisible(), QStringLiteral("the L-bend window did not open"));
            j.shot(QStringLiteral("lbend"), bend);
            const QString temperature = j.read(QStringLiteral("Edit16"), bend);
            const QString length = j.read(QStringLiteral("Edit12"), bend);
            const QString expansion = j.read(QStringLiteral("Panel16"), bend);

            // The message names the field as its caption reads and the range
            // the module calculates.
            struct Case {
                const char* field;
                const char* typed;
                QString caption;
                const char* range;
                QString kept;
            };
            const Case cases[] = {
                {"Edit16", "abc", j.read(QStringLiteral("Label29"), bend).trimmed(), "-273 bis 1.000", temperature},
                {"Edit12", "-12", j.read(QStringLiteral("Panel118"), bend).trimmed(), "über 0 bis 10.000", length}};
            for (const Case& c : cases) {
                j.step(QStringLiteral("type %1 into %2").arg(QLatin1String(c.typed), QLatin1String(c.field)));
                QString said;
                j.answer_message(QMessageBox::Ok, &said);
                j.type(QString::fromLatin1(c.field), QString::fromLatin1(c.typed), Qt::Key_Tab, bend);
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
                j.check_answered();
                j.shot(QStringLiteral("refused_%1").arg(QLatin1String(c.field)), bend);
                j.check(said.contains(c.caption) && said.contains(QString::fromUtf8(c.range)) && said.contains(QLatin1String(c.typed)),
                        QStringLiteral("the message was \"%1\"").arg(said));
                j.check(j.read(QString::fromLatin1(c.field), bend) == c.kept,
                        QStringLiteral("the field shows \"%1\", not \"%2\"").arg(j.read(QString::fromLatin1(c.field), bend), c.kept));
                j.check(j.read(QStringLiteral("Panel16"), bend) == expansion,
                        QStringLiteral("the expansion reads %1, was %2").arg(j.read(QStringLiteral("Panel16"), bend), expansion));
            }
        });
    }

    /// "abc" as the right wall's position put the wall at 0, on the left one;
    /// and a placed element is removed through the element list.
    void wall_position_refused_and_element_deleted()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("bad_input"), QStringLiteral("wall")));
            return;
        }
        if (journey::part() != QLatin1String("wall"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("bad_wall"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            // The first paint of the opened sample turns the workbench to its
            // load warnings; on a busy machine that paint can come late, so
            // the user looks at the drawing before choosing another page.
            j.settle_after_calculation();
            const QStringList before = journey::element_rows(j);
            j.check(before.size() > 2, QStringLiteral("the sample lists %1 elements").arg(before.size()));

            j.step(QStringLiteral("type abc as the right wall's position"));
            j.click(QStringLiteral("SpeedButton18"), main);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            // On a busy machine the page shows a moment after the click.
            j.wait_for([&] {
                QWidget* w = j.find(QStringLiteral("wand_r"), statics);
                return w && w->isVisible();
            }, QStringLiteral("the building page"), 10000);
            j.click(QStringLiteral("wand_r"), statics);
            QWidget* wall = j.find(QStringLiteral("Datenmodul_Wand"));
            j.check(wall && wall->isVisible(), QStringLiteral("the wall form did not open"));
            const QString position = j.read(QStringLiteral("Edit1"), wall);
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.type(QStringLiteral("Edit1"), QStringLiteral("abc"), Qt::Key_Tab, wall);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
            j.check_answered();
            j.shot(QStringLiteral("refused"), wall);
            j.check(said.contains(QStringLiteral("Wand rechts x")) && said.contains(QStringLiteral("0 bis 100.000 mm")),
                    QStringLiteral("the message was \"%1\"").arg(said));
            j.check(j.read(QStringLiteral("Edit1"), wall) == position,
                    QStringLiteral("the field shows \"%1\", not \"%2\"").arg(j.read(QStringLiteral("Edit1"), wall), position));
            wall->close();
            j.settle(300);
            j.check(journey::element_rows(j) == before, QStringLiteral("the refused position changed the elements"));

            j.step(QStringLiteral("mark the lowest element the list shows and delete it"));
            TStringGrid* grid = journey::element_grid(j);
            int last = before.size();
            const int shownHeight = grid->clientHeight();
            auto shown = [&](int r) {
                const TRect c = grid->CellRect(4, r);
                return c.Right > c.Left && c.Bottom <= shownHeight;
            };
            while (last > grid->fixedRows() && !shown(last))
                --last;
            j.check(last > grid->fixedRows(), QStringLiteral("the list shows no element row"));
            journey::mark_element_row(j, last);
            QWidget* list = j.find(QStringLiteral("DBTeile"));
            j.shot(QStringLiteral("marked"), list);
            j.click(QStringLiteral("Button1"), list);
            j.settle_after_calculation();
            j.shot(QStringLiteral("deleted"), list);
            QStringList expected = before;
            expected.removeAt(last - 1);
            j.check(journey::element_rows(j) == expected,
                    QStringLiteral("the list shows\n%1\nafter deleting from\n%2").arg(journey::element_rows(j).join(QLatin1Char('\n')), before.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestBadInput)
#include "tst_bad_input.moc"
