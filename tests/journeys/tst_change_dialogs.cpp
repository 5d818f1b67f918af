// A change window changes the element it was opened for, and nothing else:
// a force is changed through the element list, a pipe deleted in the list
// while the force's window stays open behind it, and the window's
// "Übernehmen" pressed again changes the same force instead of adding a
// second one under it; a window whose element was deleted says so. Undo
// takes back the user's last step, whatever it was: a change, a deletion,
// a placement. And a right wall on the left wall is refused when placed.
// A pipe's change window taken over at once writes the pipe's own size, and
// after undo the results page shows no figures of the construction before
// it: the rail sample calculates as on a fresh start.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"

namespace change_dialogs {

using journey::Journey;

// Fields of a row of the element list (journey::element_rows).
QString field(const QString& row, int n)
{
    return row.section(QLatin1Char('|'), n, n);
}
QString x_of(const QString& row) { return field(row, 0); }
QString y_of(const QString& row) { return field(row, 1); }
QString kind_of(const QString& row) { return field(row, 7); }

QStringList rows_of_kind(const QStringList& rows, const QString& kind)
{
    QStringList out;
    for (const QString& r : rows)
        if (kind_of(r) == kind)
            out << r;
    return out;
}

// The list row (grid row) of the first element of a kind at x.
int list_row(Journey& j, const QString& kind, const QString& x)
{
    const QStringList rows = journey::element_rows(j);
    for (int i = 0; i < rows.size(); ++i)
        if (kind_of(rows.at(i)) == kind && (x.isEmpty() || x_of(rows.at(i)) == x))
            return i + journey::element_grid(j)->fixedRows();
    j.fail(QStringLiteral("the list shows no %1 at x %2:\n  %3").arg(kind, x, rows.join(QStringLiteral("\n  "))));
}

// Marks a row of the element list as the user does: scrolled to, clicked.
void mark(Journey& j, int row)
{
    TStringGrid* grid = journey::element_grid(j);
    grid->setRow(row);   // scrolled into view as the user scrolls
    j.settle();
    journey::mark_element_row(j, row);
}

// "Summe aller Kräfte" in the editor's status bar: the vertical sum in kN.
double force_sum(Journey& j)
{
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
    j.check(bar != nullptr, QStringLiteral("the editor shows no status bar"));
    const QString sum = lookup_text(392);
    for (int i = 0; i < bar->panelCount(); ++i) {
        const QString t = bar->Panels(i)->text();
        if (t.contains(sum)) {
            const QString fy = t.section(QStringLiteral("Fy="), 1).section(QLatin1Char(' '), 0, 0);
            return journey::shown_number(fy);
        }
    }
    j.fail(QStringLiteral("the status bar shows no \"%1\"").arg(sum));
}

// The sum once the list's two-second watch has shown the list's elements.
double settled_sum(Journey& j)
{
    Journey::settle(2300);
    return force_sum(j);
}

// The window of a change opened from the list: "Markiertes Element ändern".
void open_change(Journey& j, int row)
{
    mark(j, row);
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    j.settle(300);
}

void undo(Journey& j)
{
    j.click(QStringLiteral("SpeedButton13"), j.main_window());
    j.settle(500);
    // Undo closes the list; the user shows it again ("Datenbank").
    j.click(QStringLiteral("SpeedButton23"), j.main_window());
    j.settle(300);
}

// The rail sample with a force of 0,5 kN at x = 1200 beside its first pipe.
QStringList rail_with_a_force(Journey& j)
{
    j.step(QStringLiteral("open the rail sample"));
    journey::open_sample(j, QStringLiteral("SpeedButton14"));
    j.settle_after_calculation();
    const QStringList pipes = rows_of_kind(journey::element_rows(j), QStringLiteral("RR"));
    j.check(pipes.size() >= 2, QStringLiteral("the sample lists %1 pipes").arg(pipes.size()));
    j.step(QStringLiteral("place 0,5 kN at x = 1200"));
    const int before = int(journey::element_rows(j).size());
    journey::place_point_force(j, QStringLiteral("1200"), y_of(pipes.first()), QStringLiteral("0,5"));
    QWidget* force = j.find(QStringLiteral("DF_Kraft"));
    force->close();
    j.settle(300);
    j.click(QStringLiteral("SpeedButton23"), j.main_window());
    j.settle(300);
    const QStringList rows = journey::element_rows(j);
    j.check(rows.size() == before + 1 && list_row(j, QStringLiteral("KF"), QStringLiteral("1200")) > 0,
            QStringLiteral("the force was not placed:\n  %1").arg(rows.join(QStringLiteral("\n  "))));
    return rows;
}

// The results page as it shows now, without a calculation.
QStringList results_shown(Journey& j)
{
    j.click(QStringLiteral("SpeedButton7"), j.main_window());
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.wait_for([&] { QWidget* w = j.find(QStringLiteral("maxBS"), statics); return w && w->isVisible(); },
               QStringLiteral("the results page"), 10000);
    return journey::results_page_values(j);
}

// "Ergebnisse + AUTO", then the results page: its stress, moment and
// deflection as shown.
QStringList calculated(Journey& j)
{
    journey::press_results_and_auto(j);
    return results_shown(j);
}

}  // namespace change_dialogs

using namespace change_dialogs;

class TestChangeDialogs : public QObject {
    Q_OBJECT
private slots:
    /// A second "Übernehmen" in the force's change window, after a pipe was
    /// deleted in the list, added a second 0,5 kN force under the first
    /// (1,34 -> 1,84 kN); undo then brought the pipe back and left it.
    void change_window_changes_its_own_force()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_dialogs"), QStringLiteral("force")));
            return;
        }
        if (journey::part() != QLatin1String("force"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("change_force"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QStringList placed = rail_with_a_force(j);
            const double withForce = settled_sum(j);

            j.step(QStringLiteral("change the force to x = 1000 from the element list"));
            open_change(j, list_row(j, QStringLiteral("KF"), QStringLiteral("1200")));
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the change window did not open"));
            j.check(journey::plain(force->windowTitle()).contains(lookup_text(698)),
                    QStringLiteral("the window is captioned \"%1\"").arg(force->windowTitle()));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1000"), Qt::Key_Tab, force);
            j.shot(QStringLiteral("change"), force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle(500);
            j.check_modals();
            QStringList rows = journey::element_rows(j);
            j.check(rows.size() == placed.size(), QStringLiteral("the change made %1 elements of %2").arg(rows.size()).arg(placed.size()));
            j.check(list_row(j, QStringLiteral("KF"), QStringLiteral("1000")) > 0, QStringLiteral("the force did not move"));
            j.check(force->isVisible(), QStringLiteral("the change window closed"));

            j.step(QStringLiteral("delete a pipe in the list; the change window stays behind it"));
            const QString pipe = rows_of_kind(rows, QStringLiteral("RR")).last();
            mark(j, list_row(j, QStringLiteral("RR"), x_of(pipe)));
            j.click(QStringLiteral("Button1"), j.find(QStringLiteral("DBTeile")));
            j.settle(500);
            const QStringList withoutPipe = journey::element_rows(j);
            j.check(withoutPipe.size() == rows.size() - 1, QStringLiteral("the pipe was not deleted"));
            const double afterDelete = settled_sum(j);

            j.step(QStringLiteral("\"Übernehmen\" again in the change window, now x = 1100"));
            j.check(force->isVisible(), QStringLiteral("the change window is gone"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1100"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle(500);
            j.check_modals();
            j.click(QStringLiteral("SpeedButton23"), j.main_window());
            j.settle(300);
            rows = journey::element_rows(j);
            j.shot(QStringLiteral("second_take_over"), j.find(QStringLiteral("DBTeile")));
            j.check(rows.size() == withoutPipe.size(),
                    QStringLiteral("the second \"Übernehmen\" made %1 elements of %2:\n  %3")
                        .arg(rows.size()).arg(withoutPipe.size()).arg(rows.join(QStringLiteral("\n  "))));
            j.check(rows_of_kind(rows, QStringLiteral("KF")).size() == rows_of_kind(placed, QStringLiteral("KF")).size(),
                    QStringLiteral("the list shows the forces\n  %1").arg(rows_of_kind(rows, QStringLiteral("KF")).join(QStringLiteral("\n  "))));
            j.check(list_row(j, QStringLiteral("KF"), QStringLiteral("1100")) > 0, QStringLiteral("the force did not move to 1100"));
            const double afterSecond = settled_sum(j);
            j.check(qAbs(afterSecond - afterDelete) < 0.005,
                    QStringLiteral("the sum of forces went from %1 to %2 kN").arg(afterDelete).arg(afterSecond));
            force->close();
            j.settle(300);

            j.step(QStringLiteral("undo: the second change"));
            undo(j);
            j.check_modals();
            rows = journey::element_rows(j);
            j.check(rows.size() == withoutPipe.size() && list_row(j, QStringLiteral("KF"), QStringLiteral("1000")) > 0,
                    QStringLiteral("undo after the change left\n  %1").arg(rows.join(QStringLiteral("\n  "))));
            j.step(QStringLiteral("undo: the deleted pipe"));
            undo(j);
            rows = journey::element_rows(j);
            j.check(rows.size() == withoutPipe.size() + 1 && rows_of_kind(rows, QStringLiteral("RR")).size() == rows_of_kind(placed, QStringLiteral("RR")).size(),
                    QStringLiteral("undo after the deletion left\n  %1").arg(rows.join(QStringLiteral("\n  "))));
            j.step(QStringLiteral("undo: the first change"));
            undo(j);
            j.check(list_row(j, QStringLiteral("KF"), QStringLiteral("1200")) > 0, QStringLiteral("the force is not back at 1200"));
            j.check(qAbs(settled_sum(j) - withForce) < 0.005, QStringLiteral("the sum is not back at %1 kN").arg(withForce));
            j.step(QStringLiteral("undo: the placed force"));
            undo(j);
            rows = journey::element_rows(j);
            j.check(rows.size() == placed.size() - 1 && rows_of_kind(rows, QStringLiteral("KF")).size() == rows_of_kind(placed, QStringLiteral("KF")).size() - 1,
                    QStringLiteral("undo after the placement left\n  %1").arg(rows.join(QStringLiteral("\n  "))));
            j.shot(QStringLiteral("undone"), j.main_window());
        });
    }

    /// The change window of an element deleted meanwhile wrote elsewhere or
    /// added one; it says the element is gone and writes nothing.
    void change_window_of_a_deleted_element_says_so()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_dialogs"), QStringLiteral("gone")));
            return;
        }
        if (journey::part() != QLatin1String("gone"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("change_gone"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            rail_with_a_force(j);

            j.step(QStringLiteral("open the force's change window, then delete the force in the list"));
            open_change(j, list_row(j, QStringLiteral("KF"), QStringLiteral("1200")));
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the change window did not open"));
            j.click(QStringLiteral("SpeedButton23"), j.main_window());
            j.settle(300);
            mark(j, list_row(j, QStringLiteral("KF"), QStringLiteral("1200")));
            j.click(QStringLiteral("Button1"), j.find(QStringLiteral("DBTeile")));
            j.settle(500);
            const QStringList rows = journey::element_rows(j);

            j.step(QStringLiteral("\"Übernehmen\" in the change window"));
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1000"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the message"));
            j.check_answered();
            j.check(said == lookup_text(1640), QStringLiteral("the message was \"%1\"").arg(said));
            j.settle(300);
            j.click(QStringLiteral("SpeedButton23"), j.main_window());
            j.settle(300);
            j.check(journey::element_rows(j) == rows,
                    QStringLiteral("the window of the deleted force wrote:\n  %1").arg(journey::element_rows(j).join(QStringLiteral("\n  "))));
        });
    }

    /// In English, a bracket or a pipe of a German sample taken over in its
    /// change window without a change had its short name rewritten in
    /// English ("Auslegerkonsole" became "Cantilever Bracket"): the
    /// construction counted as changed and New asked to save it.
    void taken_over_unchanged_in_another_language_is_no_change()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_dialogs"), QStringLiteral("language"), QStringLiteral("en_GB.UTF-8")));
            return;
        }
        if (journey::part() != QLatin1String("language"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("change_language"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const auto mark_shown = [&j] {
                Journey::settle(300);
                auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
                j.check(bar && bar->Panels(0), QStringLiteral("the editor shows no status bar"));
                return bar->Panels(0)->text();
            };

            j.step(QStringLiteral("open the sample KH03 (a wall with a cantilever bracket)"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton29")), main);
            j.click(QStringLiteral("SpeedButton29"), main);
            j.settle(500);
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QStringList rows = journey::element_rows(j);
            j.check(mark_shown().isEmpty(), QStringLiteral("the opened sample is marked changed"));

            const struct {
                const char* kind;
                const char* window;
                const char* button;
            } windows[] = {{"AK", "Datenmodul_AK", "BitBtn1"}, {"RR", "DatenmodulR", "Button2"}};
            for (const auto& w : windows) {
                const QString kind = QLatin1String(w.kind);
                j.step(QStringLiteral("change the %1 and take it over as it stands").arg(kind));
                open_change(j, list_row(j, kind, QString()));
                QWidget* window = nullptr;
                j.wait_for([&] {
                    window = j.find(QLatin1String(w.window));
                    return window && window->isVisible();
                }, QStringLiteral("the change window of the %1").arg(kind));
                j.shot(QStringLiteral("change_") + kind, window);
                j.click(QLatin1String(w.button), window);
                j.settle(300);
                j.check_modals();
                if (window->isVisible())
                    window->close();
                j.click(QStringLiteral("SpeedButton23"), main);
                j.settle(300);
                j.check(journey::element_rows(j) == rows, QStringLiteral("taking the %1 over changed the list:\n  %2\nfrom\n  %3")
                                                              .arg(kind, journey::element_rows(j).join(QStringLiteral("\n  ")),
                                                                   rows.join(QStringLiteral("\n  "))));
                const QString shown = mark_shown();
                j.check(shown.isEmpty(), QStringLiteral("after taking the %1 over unchanged the status line reads \"%2\"").arg(kind, shown));
            }

            j.step(QStringLiteral("New asks nothing"));
            j.choose_menu({journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(326, 1))});
            j.settle(500);
            j.check_modals();
        });
    }

    /// A right wall at x = 0, on the left wall, was accepted; moving it
    /// later was refused with "Wand auf Koordinate bereits vorhanden".
    void right_wall_on_the_left_wall_is_refused()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_dialogs"), QStringLiteral("wall")));
            return;
        }
        if (journey::part() != QLatin1String("wall"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("change_wall"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls and delete its right wall"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();
            const QString right = lookup_text(282);
            auto right_wall_row = [&]() -> QString {
                for (const QString& r : journey::element_rows(j))
                    if (kind_of(r) == QLatin1String("WD") && field(r, 4) == right)
                        return r;
                return {};
            };
            const QString wall = right_wall_row();
            j.check(!wall.isEmpty(), QStringLiteral("the sample lists no right wall"));
            mark(j, list_row(j, QStringLiteral("WD"), x_of(wall)));
            j.click(QStringLiteral("Button1"), j.find(QStringLiteral("DBTeile")));
            j.settle(500);
            j.check(right_wall_row().isEmpty(), QStringLiteral("the right wall is still listed"));
            const QStringList before = journey::element_rows(j);

            j.step(QStringLiteral("place the right wall at x = 0"));
            QWidget* statics = journey::building_page(j);
            j.click(QStringLiteral("wand_r"), statics);
            QWidget* form = j.find(QStringLiteral("Datenmodul_Wand"));
            j.check(form && form->isVisible(), QStringLiteral("the wall form did not open"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("0"), Qt::Key_Tab, form);
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("BitBtn1"), form);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
            j.check_answered();
            j.check(said == lookup_text(1643), QStringLiteral("the message was \"%1\"").arg(said));
            j.settle(300);
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            j.check(right_wall_row().isEmpty() && journey::element_rows(j) == before,
                    QStringLiteral("the refused wall changed the elements:\n  %1").arg(journey::element_rows(j).join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("place it at x = 3000"));
            j.click(QStringLiteral("wand_r"), statics);
            form = j.find(QStringLiteral("Datenmodul_Wand"));
            j.check(form && form->isVisible(), QStringLiteral("the wall form did not open again"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("3000"), Qt::Key_Tab, form);
            j.click(QStringLiteral("BitBtn1"), form);
            j.settle(500);
            j.check_modals();
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            j.check(x_of(right_wall_row()) == QLatin1String("3000"), QStringLiteral("the right wall stands at \"%1\"").arg(x_of(right_wall_row())));

            j.step(QStringLiteral("open its change window"));
            open_change(j, list_row(j, QStringLiteral("WD"), QStringLiteral("3000")));
            // The wall's change window (other controls share its name).
            QWidget* change = nullptr;
            for (QWidget* w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("wand") && dynamic_cast<TForm*>(w) && w->isVisible())
                    change = w;
            j.check(change && change->isVisible(), QStringLiteral("the wall's change window did not open"));

            // A wall a hundred thousand kilometres away was moved there
            // without a word, and the field dropped the letter of "12a"
            // unseen and moved the wall to 12.
            for (const QString& typed : {QStringLiteral("99999999999"), QStringLiteral("12a")}) {
                j.step(QStringLiteral("move it to \"%1\"").arg(typed));
                j.type(QStringLiteral("Edit1"), typed, Qt::Key_Tab, change);
                j.check(j.read(QStringLiteral("Edit1"), change) == typed,
                        QStringLiteral("the field shows \"%1\"").arg(j.read(QStringLiteral("Edit1"), change)));
                said.clear();
                j.answer_message(QMessageBox::Ok, &said);
                j.click(QStringLiteral("Button1"), change);
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of \"%1\"").arg(typed));
                j.check_answered();
                const QString range = lookup_text(1582).section(QStringLiteral("%3"), -1).trimmed();
                j.check(said.contains(typed) && said.contains(range),
                        QStringLiteral("typed \"%1\", the message was \"%2\"").arg(typed, said));
                j.check(j.read(QStringLiteral("Edit1"), change) == QLatin1String("3000"),
                        QStringLiteral("after the refusal the field shows \"%1\"").arg(j.read(QStringLiteral("Edit1"), change)));
                j.check(change->isVisible(), QStringLiteral("the change window closed after the refusal"));
                if (QWidget* list = j.find(QStringLiteral("DBTeile")); !list || !list->isVisible()) {
                    j.click(QStringLiteral("SpeedButton23"), main);
                    j.settle(300);
                }
                j.check(x_of(right_wall_row()) == QLatin1String("3000"),
                        QStringLiteral("typed \"%1\", the right wall moved to \"%2\"").arg(typed, x_of(right_wall_row())));
            }

            j.step(QStringLiteral("move it to x = 0 through its change window"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("0"), Qt::Key_Tab, change);
            said.clear();
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("Button1"), change);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
            j.check_answered();
            j.shot(QStringLiteral("moved_refused"), change);
            j.check(said == lookup_text(1643), QStringLiteral("the message was \"%1\"").arg(said));
            change->close();
            j.settle(300);
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            j.check(x_of(right_wall_row()) == QLatin1String("3000"), QStringLiteral("the right wall moved to \"%1\"").arg(x_of(right_wall_row())));
        });
    }

    /// The rail sample, calculated after a pipe's change window was taken
    /// over unchanged and after a move of the pipe was undone, shows the
    /// figures it shows on a fresh start. The window wrote the diameter and
    /// wall of the first size of its list (21,3 x 2: 0,30 -> 0,03 kN under
    /// the pipe's own designation) when taken over within a second of
    /// opening; undo left the moved pipe's figures on the results page.
    void pipe_change_and_undo_keep_the_figures()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_dialogs"), QStringLiteral("undone")));
            return;
        }
        if (journey::part() != QLatin1String("undone"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("change_undone"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail sample and calculate it"));
            journey::open_sample(j, QStringLiteral("SpeedButton14"));
            j.settle_after_calculation();
            const QStringList fresh = calculated(j);
            j.check(!fresh.contains(QString()), QStringLiteral("the results page shows %1").arg(fresh.join(QStringLiteral(" / "))));
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QString pipe = rows_of_kind(journey::element_rows(j), QStringLiteral("RR")).first();
            const QString load = field(pipe, 5);

            j.step(QStringLiteral("\"Übernehmen\" at once in the pipe's change window"));
            auto change_pipe = [&](const QString& x, const QString& newX) {
                open_change(j, list_row(j, QStringLiteral("RR"), x));
                QWidget* window = j.find(QStringLiteral("DatenmodulR"));
                j.check(window && window->isVisible(), QStringLiteral("the pipe's change window did not open"));
                if (!newX.isEmpty())
                    j.type(QStringLiteral("Edit1"), newX, Qt::Key_Tab, window);
                j.shot(QStringLiteral("pipe_change"), window);
                j.click(QStringLiteral("Button2"), window);
                j.settle(500);
                j.check_modals();
                if (window->isVisible()) {
                    window->close();
                    j.settle(300);
                }
                j.click(QStringLiteral("SpeedButton23"), main);
                j.settle(300);
                const QString row = journey::element_rows(j).at(list_row(j, QStringLiteral("RR"), newX.isEmpty() ? x : newX)
                                                                - journey::element_grid(j)->fixedRows());
                j.check(field(row, 4) == field(pipe, 4) && field(row, 5) == load,
                        QStringLiteral("the pipe %1, %2 now reads %3, %4").arg(field(pipe, 4), load, field(row, 4), field(row, 5)));
            };
            change_pipe(x_of(pipe), QString());
            const QStringList unchanged = calculated(j);
            j.check(unchanged == fresh, QStringLiteral("after the unchanged pipe was taken over the results page shows %1, on a fresh start %2")
                                            .arg(unchanged.join(QStringLiteral(" / ")), fresh.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("move the pipe to x = 1300, calculate, undo"));
            change_pipe(x_of(pipe), QStringLiteral("1300"));
            const QStringList moved = calculated(j);
            j.check(moved != fresh, QStringLiteral("the moved pipe changed nothing (%1)").arg(moved.join(QStringLiteral(" / "))));
            j.step(QStringLiteral("undo: the pipe back at its place"));
            undo(j);
            j.check_modals();
            j.check(list_row(j, QStringLiteral("RR"), x_of(pipe)) > 0, QStringLiteral("undo did not bring the pipe back"));
            const QStringList afterUndo = results_shown(j);
            j.shot(QStringLiteral("results_after_undo"), main);
            j.check(afterUndo == QStringList({QString(), QString(), QString()}),
                    QStringLiteral("after undo, before a calculation, the results page shows %1 (the moved pipe's %2)")
                        .arg(afterUndo.join(QStringLiteral(" / ")), moved.join(QStringLiteral(" / "))));
            const QStringList undone = calculated(j);
            j.check(undone == fresh, QStringLiteral("after undo the results page shows %1, on a fresh start %2")
                                         .arg(undone.join(QStringLiteral(" / ")), fresh.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("place a pipe: a size clicked in the list, \"Übernehmen\" at once"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            auto* sizes = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), pipes));
            j.check(sizes != nullptr, QStringLiteral("the pipe dialog shows no sizes"));
            const QString size = QStringLiteral("114,3 x 3,6");
            int sizeRow = -1;
            for (int r = sizes->fixedRows(); r < sizes->rowCount(); ++r)
                if (sizes->cells(1, r) == size)
                    sizeRow = r;
            j.check(sizeRow > 0, QStringLiteral("the pipe dialog lists no %1").arg(size));
            sizes->setTopRow(std::max(sizes->fixedRows(), sizeRow - 2));   // scrolled to, as the user scrolls
            j.settle();
            const TRect cell = sizes->CellRect(1, sizeRow);
            j.click_point(sizes, QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
            j.type(QStringLiteral("Edit1"), QStringLiteral("1700"), Qt::Key_Tab, pipes);
            j.click(QStringLiteral("Button1"), pipes);
            j.settle(500);
            j.check_modals();
            if (pipes->isVisible()) {
                pipes->close();
                j.settle(300);
            }
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QString placed = journey::element_rows(j).at(list_row(j, QStringLiteral("RR"), QStringLiteral("1700"))
                                                                - journey::element_grid(j)->fixedRows());
            j.check(field(placed, 4) == size, QStringLiteral("the pipe chosen as %1 was placed as %2").arg(size, field(placed, 4)));
        });
    }

    /// The rail's change window, taken over as it stands in a construction
    /// between walls, moved the rail to the x its form last held: the x of
    /// the ceiling rail whose change window was opened before (KV11, 1000),
    /// so KH01's rail stood at 1000 in the list and the file, and the pipes
    /// left of it on the rail.
    void rail_taken_over_unchanged_stays_where_it_is()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_dialogs"), QStringLiteral("rail")));
            return;
        }
        if (journey::part() != QLatin1String("rail"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("change_rail"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
            j.check(bar != nullptr, QStringLiteral("the editor shows no status line"));
            const auto changeMark = [bar] { return bar->Panels(0)->text().trimmed(); };
            // The rail's change window, taken over as it shows; the list as
            // it shows afterwards.
            const auto take_rail_over = [&](const QString& sample) {
                j.click(QStringLiteral("SpeedButton23"), main);
                j.settle(300);
                open_change(j, list_row(j, QStringLiteral("NC7"), QString()));
                QWidget* window = nullptr;
                j.wait_for([&] {
                    window = j.find(QStringLiteral("Datenmodul_NC"));
                    return window && window->isVisible();
                }, QStringLiteral("the rail's change window of %1").arg(sample));
                j.shot(QStringLiteral("rail_") + sample, window);
                j.click(QStringLiteral("BitBtn2"), window);
                j.settle(500);
                j.check_modals();
                if (window->isVisible())
                    window->close();
                j.click(QStringLiteral("SpeedButton23"), main);
                j.settle(300);
                return journey::element_rows(j);
            };
            for (const auto& [button, sample] : {std::pair{"SpeedButton39", "KV11"}, std::pair{"SpeedButton14", "KH01"}}) {
                j.step(QStringLiteral("open %1 and take its rail over unchanged").arg(QLatin1String(sample)));
                journey::open_sample(j, QLatin1String(button));
                j.settle_after_calculation();
                j.check_modals();
                j.click(QStringLiteral("SpeedButton23"), main);
                j.settle(300);
                const QStringList rows = journey::element_rows(j);
                const QStringList after = take_rail_over(QLatin1String(sample));
                j.check(after == rows, QStringLiteral("taking the rail of %1 over unchanged made the list\n  %2\nof\n  %3")
                                           .arg(QLatin1String(sample), after.join(QStringLiteral("\n  ")), rows.join(QStringLiteral("\n  "))));
                j.check(changeMark().isEmpty(), QStringLiteral("after taking the rail of %1 over unchanged the status line reads \"%2\"")
                                                    .arg(QLatin1String(sample), changeMark()));
            }
        });
    }

    /// A force or pipe marked in the element list shows its label direction
    /// and changes nothing: the direction shown was written into the row
    /// (an empty field as 0), so the construction just opened or saved was
    /// marked changed, and a pipe refused next ("Keine Anschlussbasis
    /// vorhanden!") seemed to have changed it.
    void marking_an_element_changes_nothing()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_dialogs"), QStringLiteral("marked")));
            return;
        }
        if (journey::part() != QLatin1String("marked"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("change_marked"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("the rail sample with a force placed"));
            rail_with_a_force(j);
            j.step(QStringLiteral("save it under a name"));
            const QString saved = journey::work_folder() + QStringLiteral("/marked.stk");
            j.answer_file(saved);
            j.choose_menu({journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(329, 1))});
            j.wait_for([&] { return QFileInfo(saved).size() > 0 && !j.answers_pending(); }, QStringLiteral("the saved file"));
            j.settle(500);
            auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
            j.check(bar != nullptr, QStringLiteral("the editor shows no status line"));
            const auto mark = [bar] { return bar->Panels(0)->text().trimmed(); };
            j.check(mark().isEmpty(), QStringLiteral("the saved construction is marked \"%1\"").arg(mark()));
            // The force placed, then a pipe of the sample.
            for (const auto& [kind, x] : {std::pair{"KF", "1200"}, std::pair{"RR", ""}}) {
                j.step(QStringLiteral("mark the %1 in the element list").arg(QLatin1String(kind)));
                j.click(QStringLiteral("SpeedButton23"), main);
                j.settle(300);
                change_dialogs::mark(j, list_row(j, QLatin1String(kind), QLatin1String(x)));
                QWidget* direction = j.find(QStringLiteral("RadioGroup1"), j.find(QStringLiteral("DBTeile")));
                j.wait_for([&] { return direction && direction->isVisible(); }, QStringLiteral("the label direction"), 5000);
                j.settle(300);
                j.shot(QStringLiteral("marked_") + QLatin1String(kind), main);
                j.check(mark().isEmpty(), QStringLiteral("marking a %1 in the list marked the construction \"%2\"").arg(QLatin1String(kind), mark()));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestChangeDialogs)
#include "tst_change_dialogs.moc"
