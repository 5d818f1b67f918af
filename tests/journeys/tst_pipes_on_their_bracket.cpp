// A column standing on the floor (41/41/2,0 at x 1 000) with two cantilever
// brackets AK 41-450 on each side, at 1 500 and 1 000 mm, built as a user
// builds it. With the upper right bracket's row marked in the element list,
// two pipes 60,3 x 2,9 are clicked onto every bracket in the drawing, upper
// and lower in turn: the pipe window shows the clicked place, and each pipe
// is listed at the clicked x on top of the bracket clicked (its height plus
// the bracket's 41 mm), numbered after that bracket. A pipe moved in its
// change window from the upper to the lower bracket takes the lower one's
// number, and the load auto-correction ("Alle Anpassen", "Ausführen") then
// leaves every pipe where it is.
#include "JourneyBuild.h"

#include "TextLookup.h"
#include "Grids.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace pipes_on_bracket {

using journey::Journey;

// The pointer's place as the editor's rulers read it, in mm.
struct Readout {
    double x = 0, y = 0;
};
Readout read_pointer(Journey& j, QWidget* canvas, QPoint at)
{
    journey::mouse_move(canvas, at);
    Journey::settle(20);
    QWidget* editor = j.find(QStringLiteral("Graph01"));
    return {journey::shown_number(j.read(QStringLiteral("Edit1"), editor)) * 1000,
            journey::shown_number(j.read(QStringLiteral("Edit7"), editor)) * 1000};
}

// The first pixel along one axis at which the read-out reaches `mm` (x grows
// to the right, y upwards, so downwards on the canvas).
int first_pixel_reaching(Journey& j, QWidget* canvas, bool alongX, int across, double mm)
{
    int lo = 0, hi = alongX ? canvas->width() - 1 : canvas->height() - 1;
    auto reaches = [&](int p) {
        const Readout r = read_pointer(j, canvas, alongX ? QPoint(p, across) : QPoint(across, p));
        return alongX ? r.x >= mm - 0.5 : r.y <= mm + 0.5;
    };
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (reaches(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// The pixel in the middle of where the rulers read (x, y), found by moving
// the pointer as a user does until the read-outs show the place.
QPoint canvas_point_of(Journey& j, double x, double y)
{
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    const int midY = canvas->height() / 2, midX = canvas->width() / 2;
    const int x0 = first_pixel_reaching(j, canvas, true, midY, x);
    const int x1 = first_pixel_reaching(j, canvas, true, midY, x + 100);
    const int y0 = first_pixel_reaching(j, canvas, false, midX, y);
    const int y1 = first_pixel_reaching(j, canvas, false, midX, y - 100);
    const QPoint at((x0 + x1 - 1) / 2, (y0 + y1 - 1) / 2);
    const Readout r = read_pointer(j, canvas, at);
    j.check(std::abs(r.x - x) < 1 && std::abs(r.y - y) < 1,
            QStringLiteral("no place on the canvas reads x %1, y %2 (found %3, %4)").arg(x).arg(y).arg(r.x).arg(r.y));
    return at;
}

// `left`: on the column's left side, the orientation button clicked until
// its window offers that side (under a ceiling the first click offers the
// bracket fixed to the ceiling, the second the column's left side).
void place_bracket(Journey& j, const QString& y, bool left, bool underCeiling = false)
{
    QWidget* bracket = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton10"),
                                                    QStringLiteral("Datenmodul_AK"));
    journey::drag_into_sight(j, bracket->window());
    journey::pick_grid_row(j, QStringLiteral("DBGrid1"), bracket, QStringLiteral("AK 41-450"));
    if (left)
        j.click(QStringLiteral("Lage"), bracket);
    if (left && underCeiling)
        j.click(QStringLiteral("Lage"), bracket);
    j.type(QStringLiteral("Edit2"), y, Qt::Key_Tab, bracket);
    j.click(QStringLiteral("BitBtn1"), bracket);
    j.settle(500);
    j.check_modals();
}

// Marks the element list's row that begins with `start`, clicked as a user
// clicks it once the list is the window in front.
void mark_row_starting(Journey& j, const QString& start)
{
    QWidget* list = j.find(QStringLiteral("DBTeile"));
    j.check(Journey::bring_to_front(list), QStringLiteral("the element list did not come to the front"));
    const QStringList rows = journey::element_rows(j);
    int row = -1;
    for (int i = 0; i < rows.size() && row < 0; ++i)
        if (rows[i].startsWith(start))
            row = i + journey::element_grid(j)->fixedRows();
    j.check(row > 0, QStringLiteral("the list shows no row %1:\n  %2").arg(start, rows.join(QStringLiteral("\n  "))));
    journey::element_grid(j)->setRow(row);   // scrolled into view as the user scrolls
    j.settle();
    journey::mark_element_row(j, row);
}


// The element list's number (LN) of the bracket at height y on one side
// (Richtung 0 right, 1 left).
QString bracket_number(const QStringList& rows, int y, int side)
{
    for (const QString& r : rows) {
        const QStringList c = r.split(QLatin1Char('|'));
        if (c.value(7) == QLatin1String("AK") && c.value(1) == QString::number(y) && c.value(8) == QString::number(side))
            return c.value(2);
    }
    return QString();
}

// The pipe rows of the list as "x|y|ZN|carrier", sorted.
QStringList pipe_places(const QStringList& rows)
{
    QStringList pipes;
    for (const QString& r : rows) {
        const QStringList c = r.split(QLatin1Char('|'));
        if (c.value(7) == QLatin1String("RR"))
            pipes << QStringList{c.value(0), c.value(1), c.value(6), c.value(4), c.value(9)}.join(QLatin1Char('|'));
    }
    pipes.sort();
    return pipes;
}

// The force's row as "x|y|ZN".
QString force_place(const QStringList& rows)
{
    for (const QString& r : rows) {
        const QStringList c = r.split(QLatin1Char('|'));
        if (c.value(7) == QLatin1String("KF"))
            return QStringList{c.value(0), c.value(1), c.value(6)}.join(QLatin1Char('|'));
    }
    return QString();
}

// The list, brought to the front as a user looks at it, once every pipe
// and the force carry the number the drawing gave them.
QStringList numbered_pipes(Journey& j)
{
    QWidget* list = j.find(QStringLiteral("DBTeile"));
    j.check(Journey::bring_to_front(list), QStringLiteral("the element list did not come to the front"));
    QStringList rows;
    j.wait_for([&] {
        rows = journey::element_rows(j);
        for (const QString& p : pipe_places(rows))
            if (p.section(QLatin1Char('|'), 2, 2).isEmpty())
                return false;
        const QString force = force_place(rows);
        return force.isEmpty() || !force.section(QLatin1Char('|'), 2, 2).isEmpty();
    }, QStringLiteral("every pipe numbered after its bracket"));
    return rows;
}

// The canvas's context menu, items chosen in turn as its menus drop down;
// the last one may open a modal window, which the journey answers.
void choose_canvas_menu(Journey& j, QPoint at, const QStringList& items)
{
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    auto left = std::make_shared<int>(int(items.size()));
    auto missing = std::make_shared<QString>();
    auto clickedIn = std::make_shared<QPointer<QMenu>>();
    auto next = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> again = next;
    *next = [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || menu == clickedIn->data()) {
            QTimer::singleShot(10, [again] { if (auto f = again.lock()) (*f)(); });
            return;
        }
        const QString item = items[items.size() - *left];
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && journey::plain(a->text()).trimmed() == item) {
                *clickedIn = menu;
                if (--*left > 0)
                    QTimer::singleShot(10, [again] { if (auto f = again.lock()) (*f)(); });
                journey::mouse_click(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
                return;
            }
        QStringList shown;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                shown << journey::plain(a->text()).trimmed();
        *missing = QStringLiteral("\"%1\" (it shows %2)").arg(item, shown.join(QStringLiteral(", ")));
        *left = 0;
        for (QWidget* p = QApplication::activePopupWidget(); p; p = QApplication::activePopupWidget())
            p->close();
    };
    QTimer::singleShot(10, [again] { if (auto f = again.lock()) (*f)(); });
    j.check(Journey::bring_to_front(canvas->window()), QStringLiteral("the drawing did not come to the front"));
    // The desktop turns the right button's click into the request for the
    // context menu.
    journey::mouse_click(canvas, Qt::RightButton, Qt::NoModifier, at);
    if (!Journey::desktop_input() && !QApplication::activePopupWidget())
        QCoreApplication::postEvent(canvas, new QContextMenuEvent(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at)));
    j.wait_for([left] { return *left == 0 && !QApplication::activePopupWidget(); },
               QStringLiteral("the menu %1").arg(items.join(QStringLiteral(" > "))));
    j.check(missing->isEmpty(), QStringLiteral("the drawing's menu shows no %1").arg(*missing));
}


// The clicks into the drawing go through the X server as a user's hand:
// the window manager sees them first, and the hand's last move and its
// press reach the program together.
struct ThroughDesktop {
    bool was = Journey::desktop_input();
    ThroughDesktop() { Journey::desktop_input() = true; }
    ~ThroughDesktop() { Journey::desktop_input() = was; }
    ThroughDesktop(const ThroughDesktop&) = delete;
    ThroughDesktop& operator=(const ThroughDesktop&) = delete;
};

// The i-th of the places clicked, the hand coming straight from the one
// before, as a user's hand goes from one bracket to the next.
void click_in_turn(Journey& j, const QList<QPoint>& places, qsizetype i)
{
    ThroughDesktop hand;
    if (i == 0)
        journey::click_canvas(j, places[i]);
    else
        journey::click_canvas_from(j, places[i - 1], places[i]);
}

// A column hung from a ceiling at 3 000 mm: rail 41/41/2,0 of 2 000 mm at
// x 1 000, clamped in the ceiling.
void ceiling_column_clamped(Journey& j)
{
    QWidget* main = j.main_window();
    j.step(QStringLiteral("a new construction hung from a ceiling at 3000 mm"));
    journey::choose_kind(j, QStringLiteral("SpeedButton37"));
    QWidget* ceiling = journey::open_placement_form(j, QStringLiteral("SpeedButton18"), QStringLiteral("SpeedButton30"),
                                                    QStringLiteral("Datenmodul_Wand"));
    j.wait_for([&] { return !j.find(QStringLiteral("PanelE1"), ceiling)->isVisible(); },
               QStringLiteral("the ceiling form's layout"), 3000);
    j.type(QStringLiteral("Edit2"), QStringLiteral("3000"), Qt::Key_Tab, ceiling);
    j.click(QStringLiteral("BitBtn1"), ceiling);
    j.settle(500);
    j.check_modals();

    j.step(QStringLiteral("the column: rail 41/41/2,0 of 2000 mm at x 1000"));
    QWidget* rail = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                                 QStringLiteral("Datenmodul_NC"));
    journey::pick_list_row(j, QStringLiteral("DBGrid1"), rail, 3, QStringLiteral("210007"));
    j.type(QStringLiteral("Edit1"), QStringLiteral("1000"), Qt::Key_Tab, rail);
    j.type(QStringLiteral("Edit6"), QStringLiteral("2000"), Qt::Key_Tab, rail);
    j.click(QStringLiteral("BitBtn1"), rail);
    j.settle(500);
    j.check_modals();

    j.step(QStringLiteral("clamped in the ceiling"));
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton21"), main);
    journey::wait_offered(j, QStringLiteral("SpeedButton53"), statics);
    j.click(QStringLiteral("SpeedButton53"), statics);
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    journey::click_canvas(j, QPoint(canvas->width() / 2, canvas->height() / 2));
    j.check_modals();
}

}  // namespace pipes_on_bracket

using namespace pipes_on_bracket;

class TestPipesOnTheirBracket : public QObject {
    Q_OBJECT
private slots:
    /// A pipe moved to the lower bracket kept the upper one's number ("ZN
    /// 02"), and the load correction put it back onto the upper bracket.
    void pipes_go_to_the_bracket_clicked()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("pipes_on_their_bracket"), QStringLiteral("all")));
            return;
        }
        if (journey::part() != QLatin1String("all"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("pipes_on_their_bracket"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            journey::floor_column_clamped(j, QStringLiteral("1000"), QStringLiteral("2000"));

            j.step(QStringLiteral("two brackets AK 41-450 on each side, at 1500 and 1000 mm"));
            place_bracket(j, QStringLiteral("1500"), false);
            place_bracket(j, QStringLiteral("1000"), false);
            place_bracket(j, QStringLiteral("1500"), true);
            place_bracket(j, QStringLiteral("1000"), true);
            j.shot(QStringLiteral("brackets"), main);
            const QStringList built = journey::listed(j);
            const int right = 0, left = 1;
            for (int y : {1500, 1000})
                for (int side : {right, left})
                    j.check(!bracket_number(built, y, side).isEmpty(),
                            QStringLiteral("no bracket listed at %1 on side %2:\n  %3").arg(y).arg(side).arg(built.join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("the upper right bracket's row marked, the pipe window with 60,3 x 2,9"));
            mark_row_starting(j, QStringLiteral("1000|1500|") + bracket_number(built, 1500, right));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe window did not open"));
            {
                auto* grid = dynamic_cast<TStringGrid*>(j.usable(QStringLiteral("StringGrid1"), pipes));
                int row = -1;
                for (int r = grid->fixedRows(); r < grid->rowCount() && row < 0; ++r)
                    if (grid->cells(3, r) == QLatin1String("60,3") && grid->cells(4, r) == QLatin1String("2,90"))
                        row = r;
                j.check(row > 0, QStringLiteral("the pipe list shows no 60,3 x 2,9"));
                grid->setRow(row);   // scrolled into view as the user scrolls
                j.settle();
                const TRect cell = grid->CellRect(3, row);
                j.click_point(grid, QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
                j.check(grid->row() == row, QStringLiteral("the click did not choose 60,3 x 2,9"));
            }

            j.step(QStringLiteral("two pipes clicked onto every bracket"));
            struct Click {
                int x, y, side;
            };
            const Click clicks[] = {{1300, 1500, right}, {1300, 1000, right}, {1400, 1000, right}, {1400, 1500, right},
                                    {700, 1000, left},   {700, 1500, left},   {600, 1500, left},   {600, 1000, left}};
            // Each place is found first; then the hand goes from one bracket
            // straight to the next and clicks, as a user's hand does.
            QList<QPoint> places;
            for (const Click& c : clicks)
                places << canvas_point_of(j, c.x, c.y);
            QStringList expected;
            for (qsizetype i = 0; i < places.size(); ++i) {
                const Click& c = clicks[i];
                click_in_turn(j, places, i);
                j.check_modals();
                j.check(j.messages().isEmpty(), QStringLiteral("the click at %1/%2 was answered: %3").arg(c.x).arg(c.y).arg(j.messages().join(QStringLiteral("; "))));
                const QString shown = j.read(QStringLiteral("Edit1"), pipes) + QLatin1Char('/') + j.read(QStringLiteral("Edit6"), pipes);
                j.check(shown == QStringLiteral("%1/%2").arg(c.x).arg(c.y),
                        QStringLiteral("the click at %1/%2 shows %3 in the pipe window").arg(c.x).arg(c.y).arg(shown));
                expected << QStringLiteral("%1|%2|%3|60,3 x 2,9|AK 41-450").arg(c.x).arg(c.y + 41).arg(bracket_number(built, c.y, c.side));
            }
            expected.sort();
            j.shot(QStringLiteral("pipes"), main);
            pipes->close();
            j.settle(300);
            QStringList listed = pipe_places(numbered_pipes(j));
            j.check(listed == expected, QStringLiteral("the list holds the pipes\n  %1\nclicked were\n  %2")
                                            .arg(listed.join(QStringLiteral("\n  ")), expected.join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("the pipe at 1400/1541 moved to the lower bracket in its change window"));
            mark_row_starting(j, QStringLiteral("1400|1541|"));
            j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
            j.settle(300);
            j.check(pipes->isVisible(), QStringLiteral("the pipe's change window did not open"));
            j.type(QStringLiteral("Edit6"), QStringLiteral("1000"), Qt::Key_Tab, pipes);
            j.click(QStringLiteral("Button2"), pipes);
            j.settle(500);
            j.check_modals();
            expected.replace(expected.indexOf(QStringLiteral("1400|1541|%1|60,3 x 2,9|AK 41-450").arg(bracket_number(built, 1500, right))),
                             QStringLiteral("1400|1041|%1|60,3 x 2,9|AK 41-450").arg(bracket_number(built, 1000, right)));
            expected.sort();
            listed = pipe_places(numbered_pipes(j));
            j.check(listed == expected, QStringLiteral("after the move the list holds\n  %1\nexpected\n  %2")
                                            .arg(listed.join(QStringLiteral("\n  ")), expected.join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("a force of 0,2 kN on the upper left bracket, moved to the lower one in its change window"));
            journey::place_point_force(j, QStringLiteral("800"), QStringLiteral("1500"), QStringLiteral("0,2"));
            QStringList rows = numbered_pipes(j);
            j.check(force_place(rows) == QStringLiteral("800|1541|") + bracket_number(built, 1500, left),
                    QStringLiteral("the force is listed at %1").arg(force_place(rows)));
            mark_row_starting(j, QStringLiteral("800|1541|"));
            j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
            j.settle(300);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force's change window did not open"));
            j.type(QStringLiteral("Edit_y"), QStringLiteral("1000"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle(500);
            j.check_modals();
            rows = numbered_pipes(j);
            j.check(force_place(rows) == QStringLiteral("800|1041|") + bracket_number(built, 1000, left),
                    QStringLiteral("the force moved to the lower bracket is listed at %1").arg(force_place(rows)));

            j.step(QStringLiteral("Auto-Korrektur > Belastungen: Alle Anpassen, Ausführen"));
            j.answer_window(QStringLiteral("auto_belastung"), [&j](QWidget* w) {
                j.shot(QStringLiteral("auto_correction"), w);
                j.click(QStringLiteral("Button3"), w);
                j.click(QStringLiteral("Button4"), w);
            });
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            choose_canvas_menu(j, QPoint(canvas->width() - 20, 20), {QStringLiteral("Auto-Korrektur"), QStringLiteral("Belastungen")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the load correction"));
            j.settle(500);
            j.check_answered();
            listed = pipe_places(numbered_pipes(j));
            j.check(listed == expected, QStringLiteral("after the load correction the list holds\n  %1\nexpected\n  %2")
                                            .arg(listed.join(QStringLiteral("\n  ")), expected.join(QStringLiteral("\n  "))));
            j.check(force_place(journey::element_rows(j)) == QStringLiteral("800|1041|") + bracket_number(built, 1000, left),
                    QStringLiteral("after the load correction the force is listed at %1").arg(force_place(journey::element_rows(j))));
            j.shot(QStringLiteral("corrected"), main);
        });
    }

    /// With a bracket's row marked in the element list, every click on a
    /// drawn bracket was refused ("Keine Anschlussbasis vorhanden!") until
    /// the marks were cleared. On a floor column (brackets at 1 500 and
    /// 1 000 mm) and on a column hung from a ceiling at 3 000 mm (brackets at
    /// 2 500 and 2 000 mm), both on the right and the upper one on the left
    /// too, the upper right bracket's row is marked and stays marked while
    /// pipes are clicked onto the brackets, the hand coming straight from
    /// the click before, and while a force of 0,2 kN is clicked onto the
    /// lower one: nothing is refused, and each load is listed at the clicked
    /// x on top of the bracket clicked.
    void loads_clicked_with_a_bracket_marked_data()
    {
        QTest::addColumn<bool>("ceiling");
        QTest::newRow("floor_column") << false;
        QTest::newRow("ceiling_column") << true;
    }
    void loads_clicked_with_a_bracket_marked()
    {
        QFETCH(bool, ceiling);
        const QString part = QStringLiteral("marked_") + QString::fromLatin1(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("pipes_on_their_bracket"), part));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("pipes_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const int upper = ceiling ? 2500 : 1500, lower = ceiling ? 2000 : 1000;
            if (ceiling)
                ceiling_column_clamped(j);
            else
                journey::floor_column_clamped(j, QStringLiteral("1000"), QStringLiteral("2000"));
            j.step(QStringLiteral("brackets AK 41-450 at %1 and %2 mm on the right, at %1 mm on the left").arg(upper).arg(lower));
            place_bracket(j, QString::number(upper), false);
            place_bracket(j, QString::number(lower), false);
            place_bracket(j, QString::number(upper), true, ceiling);
            const QStringList built = journey::listed(j);
            const int right = 0, left = 1;
            struct Click {
                int x, y, side;
            };
            const Click clicks[] = {{1300, upper, right}, {1300, lower, right}, {1200, lower, right},
                                    {1200, upper, right}, {700, upper, left}};
            const Click force{1400, lower, right};
            j.shot(QStringLiteral("brackets"), main);

            j.step(QStringLiteral("the upper right bracket's row marked, the pipe window opened"));
            mark_row_starting(j, QStringLiteral("1000|%1|").arg(upper) + bracket_number(built, upper, right));
            j.click(QStringLiteral("SpeedButton20"), main);
            journey::wait_offered(j, QStringLiteral("Rohre_R"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.wait_for([&] { return pipes && pipes->isVisible(); }, QStringLiteral("the pipe window"));
            // Each place is found first, as the rulers read it.
            QList<QPoint> places;
            for (const Click& c : clicks)
                places << canvas_point_of(j, c.x, c.y);
            const QPoint forcePlace = canvas_point_of(j, force.x, force.y);

            j.step(QStringLiteral("pipes clicked onto the brackets, the row still marked"));
            j.answer_every_message(QMessageBox::Ok);
            QStringList expected;
            for (qsizetype i = 0; i < places.size(); ++i) {
                const Click& c = clicks[i];
                click_in_turn(j, places, i);
                j.check_modals();
                j.check(j.messages().isEmpty(), QStringLiteral("the pipe clicked at %1/%2 was answered: %3\nthe list held\n  %4")
                                                    .arg(c.x).arg(c.y).arg(j.messages().join(QStringLiteral("; ")), built.join(QStringLiteral("\n  "))));
                expected << QStringLiteral("%1|%2|%3|").arg(c.x).arg(c.y + 41).arg(bracket_number(built, c.y, c.side));
            }
            j.shot(QStringLiteral("pipes"), main);
            pipes->close();
            j.settle(300);

            j.step(QStringLiteral("a force of 0,2 kN clicked onto the lower bracket, the row still marked"));
            journey::fill_point_force(j, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0,2"));
            {
                ThroughDesktop hand;
                journey::click_canvas(j, forcePlace);
            }
            j.check_modals();
            j.check(j.messages().isEmpty(), QStringLiteral("the force clicked at %1/%2 was answered: %3")
                                                .arg(force.x).arg(force.y).arg(j.messages().join(QStringLiteral("; "))));
            j.find(QStringLiteral("DF_Kraft"))->close();
            j.settle(300);

            const QStringList rows = numbered_pipes(j);
            QStringList listed;
            for (const QString& p : pipe_places(rows))
                listed << p.section(QLatin1Char('|'), 0, 2) + QLatin1Char('|');
            expected.sort();
            j.check(listed == expected, QStringLiteral("the list holds the pipes\n  %1\nclicked were\n  %2")
                                            .arg(listed.join(QStringLiteral("\n  ")), expected.join(QStringLiteral("\n  "))));
            const QString forceExpected = QStringLiteral("%1|%2|%3").arg(force.x).arg(force.y + 41).arg(bracket_number(built, force.y, force.side));
            j.check(force_place(rows) == forceExpected,
                    QStringLiteral("the force is listed at %1, clicked at %2").arg(force_place(rows), forceExpected));
        });
    }
};

PONTIX_TEST_MAIN(TestPipesOnTheirBracket)
#include "tst_pipes_on_their_bracket.moc"
