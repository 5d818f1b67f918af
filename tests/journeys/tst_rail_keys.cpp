// The rail selection as a user fills it: a rail clicked in the table, then
// its x typed. Digits that reach the table (its focus is where the click
// left it) choose no other rail; the rail placed is the one clicked.
#include "JourneyBuild.h"

#include "Controls.h"
#include "DBGrids.h"

#include <QTableView>

namespace {

using journey::Journey;

// The designation and article of the table's current rail.
QString current_rail(TDBGrid* grid)
{
    const int row = grid->current_row();
    return row < 0 ? QStringLiteral("(none)") : grid->cell_text(row, 0) + QStringLiteral(" / ") + grid->cell_text(row, 3);
}

}  // namespace

class TestRailKeys : public QObject {
    Q_OBJECT
private slots:
    /// Once, in "Auswahl Montageschiene", digits typed for "x =" went to the
    /// rail table's keyboard search and chose 27/42 ALU, which was placed.
    void digits_after_a_click_in_the_table_choose_no_rail()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("rail_keys"), QStringLiteral("all")));
            return;
        }
        Journey j(QStringLiteral("rail_keys"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("the rail selection"));
            QWidget* rail = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                                         QStringLiteral("Datenmodul_NC"));
            auto* grid = dynamic_cast<TDBGrid*>(j.usable(QStringLiteral("DBGrid1"), rail));
            j.check(grid != nullptr, QStringLiteral("the rail selection has no table"));

            j.step(QStringLiteral("click the rail 41/41/2,0 (210007) by its name"));
            int row = -1;
            for (int r = 0; r < grid->row_count() && row < 0; ++r)
                if (grid->cell_text(r, 3).trimmed() == QLatin1String("210007"))
                    row = r;
            j.check(row >= 0, QStringLiteral("the table lists no rail 210007"));
            // A user's click lands in the window in front: the desktop's
            // activation comes first, then the click and the keys.
            j.check(Journey::bring_to_front(rail->window()), QStringLiteral("the rail selection did not come to the front"));
            QTableView* view = grid->table_view();
            const QModelIndex name = view->model()->index(row, 0);
            view->scrollTo(name);
            j.settle();
            journey::mouse_click(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(name).center());
            j.settle(200);
            const QString chosen = current_rail(grid);
            j.check(chosen == QLatin1String("41/41/2,0 / 210007"), QStringLiteral("the click chose %1").arg(chosen));

            // Between two walls the rail's x is theirs: "x =" is greyed, and
            // a click on it leaves the focus in the table.
            j.step(QStringLiteral("click the greyed \"x =\" and type 2700"));
            auto* x = dynamic_cast<TEdit*>(j.find(QStringLiteral("Edit1"), rail));
            j.check(x && x->isVisible() && !x->isEnabled(), QStringLiteral("x is not shown greyed between two walls"));
            const QString xBefore = x->text();
            j.check(Journey::bring_to_front(rail->window()), QStringLiteral("the rail selection did not come to the front"));
            journey::mouse_click(x->lineEdit(), Qt::LeftButton, Qt::NoModifier, x->lineEdit()->rect().center());
            j.settle(100);
            QWidget* focus = QApplication::focusWidget();
            j.check(focus && rail->isAncestorOf(focus), QStringLiteral("the focus left the rail selection"));
            journey::key_clicks(focus, QStringLiteral("2700"));
            j.settle(200);
            j.shot(QStringLiteral("typed_after_the_click"), rail);
            j.check(current_rail(grid) == chosen,
                    QStringLiteral("typing 2700 chose %1 in place of %2").arg(current_rail(grid), chosen));
            j.check(x->text() == xBefore, QStringLiteral("the greyed x shows \"%1\"").arg(x->text()));
            // Where the keys went, the table says how a rail is chosen.
            if (focus == grid || grid->isAncestorOf(focus))
                j.check(grid->shownRefusedKeysHint() == QStringLiteral("Mit Klick in Tabelle auswählen"),
                        QStringLiteral("below the table: \"%1\"").arg(grid->shownRefusedKeysHint()));

            j.step(QStringLiteral("L = 2000, Übernehmen"));
            j.type(QStringLiteral("Edit6"), QStringLiteral("2000"), Qt::Key_Tab, rail);
            j.check(current_rail(grid) == chosen,
                    QStringLiteral("after typing x and L the table stands on %1").arg(current_rail(grid)));
            j.click(QStringLiteral("BitBtn1"), rail);
            j.settle(500);
            j.check_modals();
            j.click(QStringLiteral("SpeedButton23"), j.main_window());
            j.wait_for([&] {
                QWidget* list = j.find(QStringLiteral("DBTeile"));
                return list && list->isVisible();
            }, QStringLiteral("the element list"));
            const QStringList rows = journey::element_rows(j);
            const QString list = rows.join(QLatin1Char('\n'));
            j.check(list.contains(QLatin1String("41/41/2,0")) && !list.contains(QLatin1String("ALU")),
                    QStringLiteral("the element list after placing:\n%1").arg(list));
        });
    }
};

PONTIX_TEST_MAIN(TestRailKeys)
#include "tst_rail_keys.moc"
