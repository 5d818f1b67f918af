// The element list's context menu: a right click on a marked row offers
// "Markiertes Element ändern", which opens the element's change window.
// A click into the list while another window is in front marks the row
// clicked.
#include "Journey.h"

#include <QApplication>
#include <QMenu>
#include <QWindow>

namespace {

// The shown, not yet hidden window whose title begins with this text.
QWidget* shown_window_titled(const QString& start)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && journey::plain(w->windowTitle()).startsWith(start))
            return w;
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() || !w->isVisible())
            continue;
        else if (auto* form = dynamic_cast<TForm*>(w); form && journey::plain(form->caption()).startsWith(start))
            return w;
    return nullptr;
}

}  // namespace

class TestElementListMenu : public QObject {
    Q_OBJECT
private slots:
    /// A right click on the element list showed nothing: its menu was never attached.
    void right_click_changes_the_marked_element()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("element_list_menu"), QStringLiteral("all")));
            return;
        }
        if (journey::part() != QLatin1String("all"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("element_list_menu"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            const QStringList rows = journey::element_rows(j);
            int pipe = -1;
            for (int i = 0; i < rows.size() && pipe < 0; ++i)
                if (rows[i].contains(QStringLiteral("|RR|")))
                    pipe = i;
            j.check(pipe >= 0, QStringLiteral("the sample lists no pipe:\n%1").arg(rows.join(QLatin1Char('\n'))));

            j.step(QStringLiteral("mark a pipe and click it with the right button"));
            TStringGrid* grid = journey::element_grid(j);
            const int row = pipe + grid->fixedRows();
            journey::mark_element_row(j, row);
            const TRect cell = grid->CellRect(4, row);
            const QPoint at((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
            QWidget* target = grid->childAt(at);
            j.check(target != nullptr, QStringLiteral("nothing shows at the pipe's row"));
            // Through the window, as the desktop delivers a click: the toolkit
            // turns the right button into the request for a context menu.
            QWidget* window = grid->window();
            journey::mouse_move(target, target->mapFrom(grid, at));
            journey::mouse_click(window->windowHandle(), Qt::RightButton, Qt::NoModifier, grid->mapTo(window, at));
            QMenu* menu = nullptr;
            j.wait_for([&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu && menu->isVisible();
            }, QStringLiteral("the element list's menu"));
            j.shot(QStringLiteral("menu"), menu);
            QAction* change = nullptr;
            QStringList offered;
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator()) {
                    offered << journey::plain(a->text());
                    if (journey::plain(a->text()) == QStringLiteral("Markiertes Element ändern"))
                        change = a;
                }
            j.check(change != nullptr, QStringLiteral("the menu offers %1").arg(offered.join(QStringLiteral(", "))));
            j.check(change->isEnabled(), QStringLiteral("the change is offered disabled"));

            j.step(QStringLiteral("choose the change from the menu"));
            journey::mouse_click(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(change).center());
            j.settle(500);
            j.check_modals();
            QWidget* changing = nullptr;
            j.wait_for([&] { return (changing = shown_window_titled(QStringLiteral("Änderung"))) != nullptr; },
                       QStringLiteral("the pipe's change window"));
            j.shot(QStringLiteral("change_window"), changing->window());
        });
    }

    /// With the editor in front, a click on a row of the element list
    /// marked the first row instead: the desktop hands the activation to the
    /// list after the press has marked the row clicked, and the list's
    /// rebuild on activation selected its first row, which moves the mark.
    void click_into_the_list_behind_marks_the_row_clicked()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("element_list_menu"), QStringLiteral("behind")));
            return;
        }
        if (journey::part() != QLatin1String("behind"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("element_list_behind"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            TStringGrid* grid = journey::element_grid(j);
            const int rows = journey::element_rows(j).size();
            j.check(rows >= 3, QStringLiteral("the sample lists %1 rows").arg(rows));
            for (const int row : {3, 2}) {
                j.step(QStringLiteral("the main window in front, click row %1 of the element list").arg(row));
                j.check(journey::Journey::bring_to_front(j.main_window()), QStringLiteral("the main window did not come to the front"));
                const TRect cell = grid->CellRect(4, row);
                j.check(cell.Right > cell.Left, QStringLiteral("row %1 of the element list is not shown").arg(row));
                const QPoint at((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
                // Through the window, as the desktop delivers a click; the
                // desktop's activation follows the press.
                QWidget* list = grid->window();
                journey::mouse_move(list->windowHandle(), grid->mapTo(list, at));
                journey::mouse_click(list->windowHandle(), Qt::LeftButton, Qt::NoModifier, grid->mapTo(list, at));
                j.check(journey::Journey::bring_to_front(list), QStringLiteral("the element list did not come to the front"));
                j.settle(300);
                QStringList marked;
                for (int r = grid->fixedRows(); r < grid->rowCount(); ++r)
                    if (grid->cells(0, r) == QLatin1String("*"))
                        marked << QString::number(r);
                j.check(marked == QStringList{QString::number(row)},
                        QStringLiteral("clicked row %1, marked: %2").arg(row).arg(marked.join(QStringLiteral(", "))));
            }
            j.shot(QStringLiteral("marked"), grid->window());
        });
    }
};

PONTIX_TEST_MAIN(TestElementListMenu)
#include "tst_element_list_menu.moc"
