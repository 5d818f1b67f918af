#pragma once
// Building a construction from an empty drawing as a user does: the kind
// chosen from its picture, a catalogue row picked in a placement form's
// list, a form's values typed in and taken over.
#include "Journey.h"

#include "DBGrids.h"

#include <QHeaderView>
#include <QTableView>

namespace journey {

// Clicks the row of a catalogue list whose cell in `column` reads `text`
// (the first such row), scrolled into view as a user scrolls to it.
inline void pick_list_row(Journey& j, const QString& gridName, QWidget* within, int column, const QString& text)
{
    auto* grid = dynamic_cast<TDBGrid*>(j.usable(gridName, within));
    j.check(grid != nullptr, QStringLiteral("%1 is no list").arg(gridName));
    int row = -1;
    QStringList seen;
    for (int r = 0; r < grid->row_count() && row < 0; ++r) {
        const QString cell = grid->cell_text(r, column).trimmed();
        if (cell == text)
            row = r;
        else if (seen.size() < 40)
            seen << cell;
    }
    j.check(row >= 0, QStringLiteral("%1 lists no \"%2\" (it lists %3)").arg(gridName, text, seen.join(QStringLiteral(", "))));
    QTableView* view = grid->table_view();
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    Journey::settle();
    const QRect cell = view->visualRect(index);
    j.check(view->viewport()->rect().contains(cell.center()), QStringLiteral("row \"%1\" of %2 is not shown").arg(text, gridName));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    Journey::settle(200);
    j.check(grid->current_row() == row, QStringLiteral("the click did not choose \"%1\" in %2").arg(text, gridName));
}

}

namespace journey {

// A click on the construction canvas at a place the user sees: the pointer
// first moves over the canvas (the placement forms follow it), and the
// place must not lie under a form shown above the canvas.
inline void click_canvas(Journey& j, QPoint at)
{
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    const QPoint global = canvas->mapToGlobal(at);
    QWidget* there = QApplication::widgetAt(global);
    j.check(there == canvas || canvas->isAncestorOf(there),
            QStringLiteral("the canvas at %1,%2 lies under %3").arg(at.x()).arg(at.y()).arg(there ? there->objectName() : QStringLiteral("nothing")));
    for (int i = 4; i >= 0; --i) {
        QTest::mouseMove(canvas, at - QPoint(6 * i, 0));
        Journey::settle(30);
    }
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    Journey::settle(300);
}

}

namespace journey {

// A new construction of a kind: the main window's "Designvorauswahl" and
// the kind's picture in the window it opens.
inline void choose_kind(Journey& j, const QString& picture)
{
    QWidget* main = j.main_window();
    j.click(QStringLiteral("SpeedButton26"), main);
    j.settle(300);
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    j.check(kinds && kinds->isVisible(), QStringLiteral("the choice of construction kinds did not open"));
    j.shot(QStringLiteral("kinds"), kinds);
    j.click(picture, kinds);
    j.settle(1500);   // the kind's tool state follows a second later
    j.check(!kinds->isVisible(), QStringLiteral("the choice of construction kinds stayed open"));
}

// A vertical point load typed into the force dialog of the load palette.
inline void place_point_force(Journey& j, const QString& x, const QString& y, const QString& kN)
{
    QWidget* main = j.main_window();
    j.click(QStringLiteral("SpeedButton20"), main);
    j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
    QWidget* force = j.find(QStringLiteral("DF_Kraft"));
    j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
    j.type(QStringLiteral("Edit_x"), x, Qt::Key_Tab, force);
    j.type(QStringLiteral("Edit_y"), y, Qt::Key_Tab, force);
    j.type(QStringLiteral("Edit5"), kN, Qt::Key_Tab, force);
    j.shot(QStringLiteral("force"), force);
    j.click(QStringLiteral("BitBtn1"), force);
    j.settle(500);
    j.check_modals();
}

// "Ergebnisse + AUTO" and the recalculation that follows the last change.
inline void results_and_auto(Journey& j)
{
    j.click(QStringLiteral("SpeedButton25"), j.main_window());
    Journey::settle_after_calculation();
    j.check_modals();
}

// A number as the program shows it ("1.011,4", "-0,20"; "." as decimal
// point in an English locale when no comma is there).
inline double shown_number(const QString& shown)
{
    QString t = shown.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

}
