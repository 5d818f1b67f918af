#pragma once
// Building a construction from an empty drawing as a user does: the kind
// chosen from its picture, a catalogue row picked in a placement form's
// list, a form's values typed in and taken over.
#include "Journey.h"
#include "shown_number.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "ADODB.h"
#include "DBGrids.h"
#include "TextLookup.h"
#include "datenmodul1.h"

#include <QHeaderView>
#include <QMap>
#include <QRadioButton>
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
    journey::mouse_click(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    Journey::settle(200);
    j.check(grid->current_row() == row, QStringLiteral("the click did not choose \"%1\" in %2").arg(text, gridName));
}

}

namespace journey {

// A click on the construction canvas at a place the user sees: the pointer
// first moves over the canvas (the placement forms follow it), and the
// place must not lie under a form shown above the canvas. A form just
// shown may sit where the window manager first mapped it until its own
// place is granted, as a user sees it jump there: the click waits for
// that, and fails only on a form that stays over the place.
inline void click_canvas(Journey& j, QPoint at)
{
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    QWidget* there = nullptr;
    const auto shown = [&] {
        there = QApplication::widgetAt(canvas->mapToGlobal(at));
        return there == canvas || canvas->isAncestorOf(there);
    };
    (void)QTest::qWaitFor(shown, Journey::kDesktopDeadlineMs);
    j.check(shown(), QStringLiteral("the canvas at %1,%2 lies under %3")
                         .arg(at.x())
                         .arg(at.y())
                         .arg(there ? there->objectName() : QStringLiteral("nothing")));
    // The hand comes from the left and presses as it arrives: the last
    // move and the press reach the program together.
    for (int i = 4; i >= 1; --i) {
        journey::mouse_move(canvas, at - QPoint(6 * i, 0));
        Journey::settle(30);
    }
    journey::mouse_click_through(canvas, Qt::LeftButton, at);
    Journey::settle(300);
}

// A click on the canvas by a hand that comes straight from `from` (the
// place of the click before, say: from one bracket down to the one below
// it, the pointer's x stays as it was) and presses as it arrives.
inline void click_canvas_from(Journey& j, QPoint from, QPoint at)
{
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    for (int i = 0; i < 4; ++i) {
        journey::mouse_move(canvas, from + (at - from) * i / 4);
        Journey::settle(30);
    }
    journey::mouse_click_through(canvas, Qt::LeftButton, at);
    Journey::settle(300);
}

}

namespace journey {

// A new construction of a kind: the main window's "Designvorauswahl" and
// the kind's picture in the window it opens (in the fire case its fire
// button first).
inline void choose_kind(Journey& j, const QString& picture, bool fireCase = false)
{
    QWidget* main = j.main_window();
    j.click(QStringLiteral("SpeedButton26"), main);
    j.settle(300);
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    j.check(kinds && kinds->isVisible(), QStringLiteral("the choice of construction kinds did not open"));
    j.shot(QStringLiteral("kinds"), kinds);
    if (fireCase)
        j.click(QStringLiteral("SpeedButton_brand"), kinds);
    j.click(picture, kinds);
    j.settle(1500);   // the kind's tool state follows a second later
    j.check(!kinds->isVisible(), QStringLiteral("the choice of construction kinds stayed open"));
}

// "Neu" from the menu, then the kind's picture in the choice of kinds; from
// the third "Neu" on the program opens that choice by itself.
inline void new_of_kind(Journey& j, const QString& picture)
{
    j.choose_menu({plain(lookup_text(55, 0)), plain(lookup_text(326, 0))});
    j.settle(500);
    j.check_modals();
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    if (!kinds || !kinds->isVisible()) {
        j.click_tab(QStringLiteral("PageControl1"), tab_of(j, QStringLiteral("SpeedButton26")), j.main_window());
        choose_kind(j, picture);
        return;
    }
    j.shot(QStringLiteral("kinds"), kinds);
    j.click(picture, kinds);
    j.settle(1500);   // the kind's tool state follows a second later
    j.check(!kinds->isVisible(), QStringLiteral("the choice of construction kinds stayed open"));
}

// Saves the report of what is open as a PDF from the menu (Datei > Speichern
// als PDF in the language shown); the sample is first saved as the user's
// own where the program asks, under `ownCopy`.
inline void save_report_pdf(Journey& j, const QString& pdf, const QString& ownCopy)
{
    j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
    if (!ownCopy.isEmpty()) {
        j.answer_message(QMessageBox::Yes);
        j.answer_file(ownCopy);
    }
    j.answer_file(pdf);
    j.choose_menu({plain(lookup_text(55, 0)), plain(lookup_text(236, 0))});
    j.wait_for([&] { return !j.answers_pending() && opened_on_desktop().contains(pdf); },
               QStringLiteral("the PDF %1").arg(pdf));
    j.check_answered();
}

// The pipe-clamp option "RS" on the main window's options tab, set or
// cleared as a user does: the tab, the button, and back to the statics tab.
inline void set_pipe_clamp_option(Journey& j, bool down)
{
    QWidget* main = j.main_window();
    j.step(down ? QStringLiteral("the option RS on") : QStringLiteral("the option RS off"));
    j.click_tab(QStringLiteral("PageControl1"), tab_of(j, QStringLiteral("BG_RS")), main);
    auto* rs = dynamic_cast<TToolButton*>(j.find(QStringLiteral("BG_RS"), main));
    j.check(rs != nullptr, QStringLiteral("the program has no pipe-clamp option"));
    if (rs->down() != down)
        j.click(QStringLiteral("BG_RS"), main);
    j.check(rs->down() == down, QStringLiteral("the option RS did not follow the click"));
    j.shot(down ? QStringLiteral("option_rs_on") : QStringLiteral("option_rs_off"), main);
    j.click_tab(QStringLiteral("PageControl1"), tab_of(j, QStringLiteral("Panel4")), main);
}

// The portal window, opened from the picture of a portal kind.
inline QWidget* open_portal_window(Journey& j, const QString& kindPicture)
{
    choose_kind(j, kindPicture);
    QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
    j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
    return portal;
}

// The portal window's "Übernehmen": the portal stands in the drawing and the window closes.
inline void take_portal_over(Journey& j, QWidget* portal)
{
    j.click(QStringLiteral("Button3"), portal);
    j.settle(500);
    j.check_modals();
    j.check(!portal->isVisible(), QStringLiteral("the portal window stayed open"));
}

// A portal's results page fills itself in a visible sequence of some seconds.
inline void wait_for_portal_results(Journey& j, QWidget* statics)
{
    j.wait_for([&] { return !j.find(QStringLiteral("ProgressBar2"), statics)->isVisible()
                            && !j.read(QStringLiteral("Panel217"), statics).isEmpty(); },
               QStringLiteral("the portal's results"), 20000);
}

// A vertical point load typed into the force dialog of the load palette.
// The force dialog opened from the palette with x, y and the force typed
// (not yet taken over).
inline QWidget* fill_point_force(Journey& j, const QString& x, const QString& y, const QString& kN)
{
    QWidget* main = j.main_window();
    j.click(QStringLiteral("SpeedButton20"), main);
    // The palette offers the load a moment after the construction changed
    // (its tool state comes from a timer): the user waits for the button.
    j.wait_for([&] {
        QWidget* w = j.find(QStringLiteral("Einzelkraft_sekrecht"), main);
        return w && w->isVisible() && w->isEnabled();
    }, QStringLiteral("Einzelkraft_sekrecht to be offered"), 5000);
    j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
    QWidget* force = j.find(QStringLiteral("DF_Kraft"));
    j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
    j.type(QStringLiteral("Edit_x"), x, Qt::Key_Tab, force);
    j.type(QStringLiteral("Edit_y"), y, Qt::Key_Tab, force);
    j.type(QStringLiteral("Edit5"), kN, Qt::Key_Tab, force);
    j.shot(QStringLiteral("force"), force);
    return force;
}

inline void place_point_force(Journey& j, const QString& x, const QString& y, const QString& kN)
{
    QWidget* force = fill_point_force(j, x, y, kN);
    j.click(QStringLiteral("BitBtn1"), force);
    j.settle(500);
    j.check_modals();
}

// The statics workbench's building page ("Baukörper"), once its right-wall
// button shows (on a busy machine the page shows a moment after the click).
inline QWidget* building_page(Journey& j)
{
    j.click(QStringLiteral("SpeedButton18"), j.main_window());
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.wait_for([&] {
        QWidget* w = j.find(QStringLiteral("wand_r"), statics);
        return w && w->isVisible();
    }, QStringLiteral("the building page"), 10000);
    return statics;
}

// "Ergebnisse + AUTO" and the recalculation that follows the last change.
// The lines the statics workbench's warnings page shows, trimmed, without
// empty ones.
inline QStringList warnings_page_lines(Journey& j)
{
    QWidget* memo = j.find(QStringLiteral("Memo1"), j.find(QStringLiteral("Statik1")));
    QStringList lines;
    for (const QString& line : (memo ? shown_text(memo) : QString()).split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2029}]"))))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

inline void results_and_auto(Journey& j)
{
    j.click(QStringLiteral("SpeedButton25"), j.main_window());
    Journey::settle_after_calculation();
    j.check_modals();
}

using pontix_test::shown_number;

}

#include <QTreeWidget>

namespace journey {

// The lines of the workbench's structure tree (page "Konstruktionsauswahl"),
// opened from the main window's building-body button.
inline QStringList structure_tree(Journey& j)
{
    j.click(QStringLiteral("SpeedButton18"), j.main_window());
    QWidget* tree = j.usable(QStringLiteral("TreeView2"), j.find(QStringLiteral("Statik1")));
    auto* view = tree->findChild<QTreeWidget*>();
    if (!view)
        view = qobject_cast<QTreeWidget*>(tree);
    j.check(view != nullptr, QStringLiteral("the structure shows no tree"));
    QStringList lines;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        lines << item->text(0).trimmed();
        if (item->isExpanded())
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
    };
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        walk(view->topLevelItem(i));
    return lines;
}

}

#include <QRegularExpression>

namespace journey {

// The rows of a shown grid whose first cell reads `name`: each row's cells
// from column 1 on.
inline QList<QStringList> grid_rows_named(Journey& j, QWidget* window, const QString& name)
{
    auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), window));
    j.check(grid && grid->isVisible(), QStringLiteral("%1 shows no grid").arg(window->objectName()));
    QList<QStringList> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->cells(0, r).trimmed() != name)
            continue;
        QStringList cells;
        for (int c = 1; c < grid->colCount(); ++c)
            cells << grid->cells(c, r).trimmed();
        rows << cells;
    }
    return rows;
}

// The statics PDF of the construction, saved as a user saves it: the print
// dialog's PDF button, the construction saved first under `construction`,
// then the PDF's name. Returns the PDF's text.
inline QString save_statics_pdf(Journey& j, const QString& construction, const QString& pdf)
{
    j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
    j.answer_message(QMessageBox::Yes);   // save the construction first
    j.answer_file(construction);
    j.answer_file(pdf);
    j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
    j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF"));
    j.check_answered();
    // ... and handed to the desktop to show.
    j.wait_for([&] { return opened_on_desktop().contains(pdf); }, QStringLiteral("the PDF to be opened"), 5000);
    return pdf_text(pdf);
}

// Every fixed part of the store's message row `row` stands in the message
// `said` (the row's placeholders stand for what the message names).
inline bool says(const QString& said, int row)
{
    for (const QString& part : lookup_text(row).split(QRegularExpression(QStringLiteral("%\\d")), Qt::SkipEmptyParts))
        if (!said.contains(part.trimmed()))
            return false;
    return true;
}

// The element list's rows, the list shown first as the user shows it
// ("Datenbank") where a placement closed it.
inline QStringList listed(Journey& j)
{
    QWidget* list = j.find(QStringLiteral("DBTeile"));
    if (!list || !list->isVisible()) {
        j.click(QStringLiteral("SpeedButton23"), j.main_window());
        j.wait_for([&] { QWidget* l = j.find(QStringLiteral("DBTeile")); return l && l->isVisible(); },
                   QStringLiteral("the element list"));
        j.settle(300);
    }
    return element_rows(j);
}

// A stored element row, column name to value as stored.
using Row = QMap<QString, QString>;

// Every column of the stored element rows of a kind (of every kind when
// `lk` is empty), read apart from the program's own cursor, in the order
// they were made.
inline QList<Row> stored_rows(const QString& lk = QString())
{
    TADOQuery q(DataModule1->ADOConnection_BE);
    if (lk.isEmpty()) {
        q.setSQL(QStringLiteral("select * from ohne order by ID"));
    } else {
        q.setSQL(QStringLiteral("select * from ohne where LK = :lk order by ID"));
        q.Parameters.ParamByName(QStringLiteral("lk")).setValue(lk);
    }
    q.Open();
    QList<Row> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        Row r;
        for (int i = 0; i < q.FieldCount(); ++i)
            r.insert(q.Fields(i).FieldName(), q.Fields(i).AsString());
        rows << r;
    }
    return rows;
}

// The columns two stored rows differ in, "column: before -> after".
inline QString row_differences(const Row& before, const Row& after)
{
    QStringList out;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            out << QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value(), after.value(it.key()));
    return out.join(QStringLiteral("; "));
}

// The number after "label =" in a PDF's text ("Mb,max = 408,2 Nm").
inline QString pdf_number_after(const QString& text, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s*=\\s*(-?[0-9.]*[0-9],?[0-9]*)"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

}

namespace journey {

// The palette follows the construction a moment after a change (its tool
// state is applied from a timer): waits, as a user waits, until the button
// is offered.
inline void wait_offered(Journey& j, const QString& name, QWidget* within)
{
    j.wait_for([&] {
        QWidget* w = j.find(name, within);
        return w && w->isVisible() && w->isEnabled();
    }, QStringLiteral("%1 to be offered").arg(name), 5000);
}

// A floor construction of the frame system: a frame holder on the floor
// and a frame profile on it, taken over by a click into the drawing.
// Returns the workbench.
inline QWidget* frame_profile_on_floor_holder(Journey& j)
{
    j.step(QStringLiteral("choose the kind: on the floor"));
    choose_kind(j, QStringLiteral("SpeedButton38"));
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton9"), j.main_window());
    j.step(QStringLiteral("a frame holder on the floor"));
    wait_offered(j, QStringLiteral("SpeedButton43"), statics);
    j.click(QStringLiteral("SpeedButton43"), statics);
    QWidget* holder = j.find(QStringLiteral("datenmodulTrastel"));
    j.check(holder && holder->isVisible(), QStringLiteral("the holder's window did not open"));
    j.click(QStringLiteral("BitBtn1"), holder);
    j.settle(500);
    j.check_modals();
    j.step(QStringLiteral("a frame profile on the holder"));
    j.click(QStringLiteral("SpeedButton9"), j.main_window());
    wait_offered(j, QStringLiteral("SpeedButton20"), statics);
    j.click(QStringLiteral("SpeedButton20"), statics);
    QWidget* profile = j.find(QStringLiteral("Datenmodul_TPTXX"));
    j.check(profile && profile->isVisible(), QStringLiteral("the profile's window did not open"));
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    j.click_point(canvas, QPoint(canvas->width() / 3, canvas->height() / 2));
    j.settle_after_calculation();
    j.check_modals();
    return statics;
}

}

namespace journey {

// A placement form opened as a user opens it: the main window's button of
// the workbench page, then the page's palette button once it is offered.
// Returns the form.
inline QWidget* open_placement_form(Journey& j, const QString& pageButton, const QString& paletteButton, const QString& form)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(pageButton, j.main_window());
    wait_offered(j, paletteButton, statics);
    j.click(paletteButton, statics);
    QWidget* w = j.find(form);
    j.check(w && w->isVisible(), QStringLiteral("the form %1 did not open").arg(form));
    return w;
}

// The rail 41/41/2,0 (210007) of 2000 mm, chosen and taken over in its form
// as a user places it on the construction's kind.
inline void place_rail_2000(Journey& j)
{
    QWidget* rail = open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                        QStringLiteral("Datenmodul_NC"));
    pick_list_row(j, QStringLiteral("DBGrid1"), rail, 3, QStringLiteral("210007"));
    j.type(QStringLiteral("Edit6"), QStringLiteral("2000"), Qt::Key_Tab, rail);
    j.click(QStringLiteral("BitBtn1"), rail);
    j.settle(500);
    j.check_modals();
}

// A new floor construction: the column, rail 41/41/2,0 of `length` mm at
// `x`, clamped in the floor.
inline void floor_column_clamped(Journey& j, const QString& x, const QString& length)
{
    QWidget* main = j.main_window();
    j.step(QStringLiteral("a new construction standing on the floor"));
    choose_kind(j, QStringLiteral("SpeedButton38"));

    j.step(QStringLiteral("the column: rail 41/41/2,0 of %1 mm at x %2").arg(length, x));
    QWidget* rail = open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                        QStringLiteral("Datenmodul_NC"));
    pick_list_row(j, QStringLiteral("DBGrid1"), rail, 3, QStringLiteral("210007"));
    j.type(QStringLiteral("Edit1"), x, Qt::Key_Tab, rail);
    j.type(QStringLiteral("Edit6"), length, Qt::Key_Tab, rail);
    j.click(QStringLiteral("BitBtn1"), rail);
    j.settle(500);
    j.check_modals();

    j.step(QStringLiteral("clamped in the floor"));
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton21"), main);
    wait_offered(j, QStringLiteral("SpeedButton54"), statics);
    j.click(QStringLiteral("SpeedButton54"), statics);
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    click_canvas(j, QPoint(canvas->width() / 2, canvas->height() / 2));
    j.check_modals();
}

// The statics PDF asked for from the menu and refused: the refusal is the
// first thing the command says (no print dialog, no save question).
// Returns the refusal's text; fails when a PDF was written. `menu` names
// the command in the program's language; a construction to keep
// (`construction` not empty) is saved first with "Speichern unter" in the
// same menu, as a user saves it.
inline QString refused_statics_pdf(Journey& j, const QString& construction, const QString& pdf,
                                   const QStringList& menu = {QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")})
{
    if (!construction.isEmpty()) {
        j.answer_file(construction);
        j.choose_menu({menu.value(0), plain(lookup_text(329))});
        j.wait_for([&] { return !j.answers_pending() && QFileInfo::exists(construction); }, QStringLiteral("the saved construction"));
        j.check_answered();
    }
    QString refusal;
    j.answer_message(QMessageBox::Ok, &refusal);
    j.choose_menu(menu);
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
    j.check_answered();
    j.check(!QFileInfo::exists(pdf), QStringLiteral("a PDF was written"));
    return refusal;
}

}

namespace journey {

// A ceiling construction as a user draws it: the ceiling at 2500 mm, the
// rail 41/41/2,0 (article 210007) of the given length hung from it, and
// anchors at the given places; the anchor form stays open for the next one
// ("weitere Anker setzen").
inline void hang_rail_on_anchors(Journey& j, const QString& length, const QStringList& anchors)
{
    j.step(QStringLiteral("place the ceiling at 2500 mm"));
    QWidget* ceiling = open_placement_form(j, QStringLiteral("SpeedButton18"), QStringLiteral("SpeedButton30"),
                                           QStringLiteral("Datenmodul_Wand"));
    // The form lays itself out for the ceiling a moment after it opens.
    j.wait_for([&] { return !j.find(QStringLiteral("PanelE1"), ceiling)->isVisible(); },
               QStringLiteral("the ceiling form's layout"), 3000);
    j.type(QStringLiteral("Edit2"), QStringLiteral("2500"), Qt::Key_Tab, ceiling);
    j.shot(QStringLiteral("ceiling_form"), ceiling);
    j.click(QStringLiteral("BitBtn1"), ceiling);
    j.settle(500);
    j.check_modals();

    j.step(QStringLiteral("hang the rail 41/41/2,0 of %1 mm from the ceiling").arg(length));
    QWidget* rail = open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                        QStringLiteral("Datenmodul_NC"));
    pick_list_row(j, QStringLiteral("DBGrid1"), rail, 3, QStringLiteral("210007"));
    j.type(QStringLiteral("Edit6"), length, Qt::Key_Tab, rail);
    j.shot(QStringLiteral("rail_form"), rail);
    j.click(QStringLiteral("BitBtn1"), rail);
    j.settle(500);
    j.check_modals();

    j.step(QStringLiteral("anchors at %1 mm").arg(anchors.join(QStringLiteral(", "))));
    QWidget* anchor = open_placement_form(j, QStringLiteral("SpeedButton21"), QStringLiteral("SpeedButton18"),
                                          QStringLiteral("bolzenanker"));
    for (const QString& x : anchors) {
        j.type(QStringLiteral("Edit_x"), x, Qt::Key_Tab, anchor);
        j.shot(QStringLiteral("anchor_%1").arg(x), anchor);
        j.click(QStringLiteral("BitBtn1"), anchor);
        j.settle(300);
        j.check_modals();
        j.check(anchor->isVisible(), QStringLiteral("the anchor form closed after the anchor at %1").arg(x));
    }
}


// What tools/constructioncheck prints for a saved construction (the tool of
// the build beside the installation the journey was copied from): the
// JSON object of that file; the step fails when the tool refuses it.
inline QJsonObject construction_check(Journey& j, const QString& file)
{
    QProcess tool;
    tool.start(pontix_test::install_dir() + QStringLiteral("/../tools/constructioncheck"),
               {QStringLiteral("--install"), pontix_test::install_dir(), file});
    // The tool waits for each step itself, a minute at most.
    j.check(tool.waitForFinished(300000), QStringLiteral("constructioncheck did not end within 300 s"));
    const QJsonObject printed = QJsonDocument::fromJson(tool.readAllStandardOutput()).object().value(file).toObject();
    j.check(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
            QStringLiteral("constructioncheck refused %1: %2").arg(file, printed.value(QStringLiteral("refused")).toString()));
    return printed;
}

}

#include "ComCtrls.h"

namespace journey {

// Panel i of the editor's status line, as shown.
inline TStatusPanel* editor_status_panel(journey::Journey& j, int i)
{
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
    j.check(bar && bar->isVisible(), QStringLiteral("the editor shows no status line"));
    return bar->Panels(i);
}

// The editor's status line where it names the next step.
inline QString editor_status(journey::Journey& j)
{
    TStatusPanel* panel = editor_status_panel(j, 3);
    return panel ? panel->text() : QString();
}

// A click into the drawing at a fraction of its width, where the
// placement forms take their element.
inline void click_drawing(journey::Journey& j, double fraction)
{
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    j.click_point(canvas, QPoint(int(canvas->width() * fraction), canvas->height() / 2));
    j.settle(500);
    j.check_modals();
}

// Picks the first row of a catalogue grid whose first column reads `text`.
inline void pick_grid_row(journey::Journey& j, const QString& grid, QWidget* form, const QString& text)
{
    auto* g = dynamic_cast<TDBGrid*>(j.usable(grid, form));
    j.check(g != nullptr, QStringLiteral("%1 is no grid").arg(grid));
    QTableView* view = g->table_view();
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        const QModelIndex cell = view->model()->index(r, 0);
        if (cell.data().toString() != text)
            continue;
        // The user's click lands in the window in front, activated when it
        // opened: its first activation may still choose its start row.
        journey::Journey::front_for_input(view->window());
        view->scrollTo(cell);   // the user scrolls to it
        j.settle();
        j.click_point(view->viewport(), view->visualRect(cell).center());
        return;
    }
    j.fail(QStringLiteral("%1 lists no %2").arg(grid, text));
}

}

namespace journey {

// The right wall of a construction between two walls, placed through the
// building body's "Wand rechts" at x mm.
inline void place_right_wall(Journey& j, const QString& x)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton18"), j.main_window());
    // The workbench shows its building body once it has taken the kind.
    j.wait_for([&] { QWidget* b = j.find(QStringLiteral("wand_r"), statics); return b && b->isVisible(); },
               QStringLiteral("the button of the right wall"), 8000);
    j.click(QStringLiteral("wand_r"), statics);
    QWidget* wall = j.find(QStringLiteral("Datenmodul_Wand"));
    j.check(wall && wall->isVisible(), QStringLiteral("the wall form did not open"));
    j.type(QStringLiteral("Edit1"), x, Qt::Key_Tab, wall);
    j.click(QStringLiteral("BitBtn1"), wall);
}

// The ceiling at `y` mm, placed through the building body's ceiling form.
inline void place_ceiling(Journey& j, const QString& y)
{
    QWidget* ceiling = open_placement_form(j, QStringLiteral("SpeedButton18"), QStringLiteral("SpeedButton30"),
                                           QStringLiteral("Datenmodul_Wand"));
    j.type(QStringLiteral("Edit2"), y, Qt::Key_Tab, ceiling);
    j.click(QStringLiteral("BitBtn1"), ceiling);
    j.settle(500);
    j.check_modals();
}

// A rail between two walls: the right wall at x mm, then the rail chosen by
// its designation in the rail form and taken over by a click into the drawing.
inline void rail_between_walls(Journey& j, const QString& x, const QString& rail)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    place_right_wall(j, x);
    j.click(QStringLiteral("SpeedButton19"), j.main_window());
    wait_offered(j, QStringLiteral("SpeedButton52"), statics);
    j.click(QStringLiteral("SpeedButton52"), statics);
    QWidget* form = j.find(QStringLiteral("Datenmodul_NC"));
    j.check(form && form->isVisible(), QStringLiteral("the rail form did not open"));
    pick_grid_row(j, QStringLiteral("DBGrid1"), form, rail);
    click_drawing(j, 0.5);
    j.check_modals();
}

// Clicks the item of a shown radio group that reads `item`.
inline void click_radio_item(Journey& j, const QString& group, QWidget* within, const QString& item)
{
    QWidget* g = j.find(group, within);
    j.check(g && g->isVisible(), QStringLiteral("%1 is not shown").arg(group));
    QRadioButton* button = nullptr;
    for (auto* b : g->findChildren<QRadioButton*>())
        if (b->text() == item)
            button = b;
    j.check(button != nullptr, QStringLiteral("%1 offers no \"%2\"").arg(group, item));
    j.click(button, item);
}

}

namespace journey {

// Clicks a button of the workbench's palette, on the page that shows it.
inline void click_palette(Journey& j, const char* button)
{
    QWidget* main = j.main_window();
    QWidget* workbench = j.find(QStringLiteral("Statik1"));
    const QString name = QString::fromLatin1(button);
    QWidget* b = nullptr;
    for (const char* page : {"SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22"}) {
        j.click(QString::fromLatin1(page), main);
        j.settle(200);
        b = j.find(name, workbench);
        if (b && b->isVisible() && b->isEnabled())
            break;
        b = nullptr;
    }
    j.check(b != nullptr, QStringLiteral("no palette page shows %1").arg(name));
    j.click(b, name);
    j.settle(200);
}

// A dialog that a palette button arms and a click on the drawing opens as a
// modal window: `act` runs in it as the user's hands.
inline void in_armed_dialog(Journey& j, const char* button, const QString& form, std::function<void(QWidget*)> act)
{
    click_palette(j, button);
    j.answer_window(form, std::move(act));
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    j.click_point(canvas, QPoint(canvas->width() / 2, canvas->height() / 2));
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the dialog %1").arg(form));
    j.settle(300);
    j.check_answered();
    QWidget* dialog = j.find(form);
    j.check(!dialog || !dialog->isVisible(), QStringLiteral("%1 stayed open").arg(form));
}

// Leaves a modal dialog as a user who wants nothing of it: its cancel
// button where it has one, else Escape, else its close box.
inline void leave(Journey& j, QWidget* dialog, const char* cancel)
{
    if (cancel) {
        j.click(QString::fromLatin1(cancel), dialog);
    } else {
        j.press_key(dialog, Qt::Key_Escape, dialog->objectName());
        if (dialog->isVisible())
            dialog->close();
    }
    Journey::settle();
}

// Marks in the element list (shown first) the last row whose cell `column`
// reads `value`, scrolled into view as the user scrolls; fails naming
// `what` where no row reads so.
inline void mark_last_listed(Journey& j, int column, const QString& value, const QString& what)
{
    const QStringList rows = listed(j);
    int found = -1;
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].section(QLatin1Char('|'), column, column) == value)
            found = r + element_grid(j)->fixedRows();
    j.check(found > 0, QStringLiteral("no %1 in the element list:\n%2").arg(what, rows.join(QLatin1Char('\n'))));
    element_grid(j)->setRow(found);
    j.settle();
    mark_element_row(j, found);
}

// A window the program put partly past the screen's edge is dragged back
// into sight, as a user does, until the desktop shows it whole. The window
// manager may still move a window just shown: it counts as in sight once it
// is in front with the desktop's answers in, and whole on the screen.
inline void drag_into_sight(Journey& j, QWidget* window)
{
    j.wait_for([window] {
        const QWindow* handle = window->windowHandle();
        const QRect screen = window->screen()->availableGeometry();
        QRect frame = window->frameGeometry();
        if (handle && handle->isExposed() && screen.contains(frame))
            return Journey::bring_to_front(window) && screen.contains(window->frameGeometry());
        if (screen.contains(frame))
            return false;
        frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
        frame.moveRight(std::min(frame.right(), screen.right()));
        frame.moveTop(std::max(frame.top(), screen.top()));
        frame.moveLeft(std::max(frame.left(), screen.left()));
        window->move(frame.topLeft());
        return false;
    }, QStringLiteral("%1 on the screen").arg(window->objectName()));
}

// Clicks a window's button that is to be refused and returns the words of
// the refusal, answered Ok; the window is shot as the refusal leaves it.
inline QString refusal_words(Journey& j, const QString& button, QWidget* window)
{
    QString said;
    j.answer_message(QMessageBox::Ok, &said);
    j.click(button, window);
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
    j.settle(300);
    j.check_answered();
    j.shot(QStringLiteral("refused"), window);
    return said;
}

// Marks in the element list (shown) the last row whose cell `column` reads
// `value` and deletes it with the list's button, as a user does; fails
// naming `what` where no row reads so.
inline void delete_listed_row(Journey& j, int column, const QString& value, const QString& what)
{
    mark_last_listed(j, column, value, what);
    j.click(QStringLiteral("Button1"), j.find(QStringLiteral("DBTeile")));
}

// The saved rail on three anchors of 2 400 mm (ceiling_overhang.stk) with
// its first two anchors moved to 1 100 mm (the lines of X and X1), written
// to `file`: its run is refused for two anchors at one place.
inline bool write_rail_with_two_anchors_at_one_place(const QString& file)
{
    QFile in(qEnvironmentVariable("PONTIX_SOURCE_DIR") + QStringLiteral("/tests/data/same_answer/ceiling_overhang.stk"));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = in.readAll().split('\n');
    if (lines.size() < 242)
        return false;
    for (int line : {136, 138, 240, 242})
        lines[line - 1] = "1100\r";
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(lines.join('\n')) > 0;
}

}  // namespace journey

namespace journey {

// A new construction between two walls (the construction before it not
// saved), and the firm beam dialog opened from the beams' palette; returns
// the dialog.
inline QWidget* firm_beam_dialog_on_new_walls(Journey& j)
{
    j.answer_modals_by([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::No))
            return false;
        journey::mouse_click(box->button(QMessageBox::No), Qt::LeftButton);
        return true;
    });
    new_of_kind(j, QStringLiteral("SpeedButton34"));
    j.answer_modals_by({});
    j.click(QStringLiteral("SpeedButton2"), j.main_window());
    QWidget* workbench = j.find(QStringLiteral("Statik1"));
    wait_offered(j, QStringLiteral("SpeedButton46"), workbench);
    j.click(QStringLiteral("SpeedButton46"), workbench);
    QWidget* beam = j.find(QStringLiteral("DF_Zelmor_Traeger"));
    j.check(beam && beam->isVisible(), QStringLiteral("the firm beam dialog did not open"));
    return beam;
}

// File > Open of a construction file; a question to keep the construction
// before is answered No.
inline void open_construction(Journey& j, const QString& file)
{
    j.step(QStringLiteral("File > Open %1").arg(QFileInfo(file).fileName()));
    j.answer_every_message(QMessageBox::No);
    j.answer_file(file);
    j.choose_menu({plain(lookup_text(55, 1)), plain(lookup_text(327, 1))});
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
    j.answer_every_message(QMessageBox::NoButton);
    j.settle(1500);
    j.check_answered();
}

// File > Save as, into `file`.
inline void save_construction_as(Journey& j, const QString& file)
{
    j.step(QStringLiteral("File > Save as %1").arg(QFileInfo(file).fileName()));
    QFile::remove(file);
    j.answer_file(file);
    j.choose_menu({plain(lookup_text(55, 1)), plain(lookup_text(329, 1))});
    j.wait_for([&] { return !j.answers_pending() && QFileInfo(file).size() > 0; }, QStringLiteral("the saved file %1").arg(file));
    j.check_answered();
}

// File > New without keeping the construction on screen; the choice of
// kinds New may bring is closed by its close box.
inline void new_not_kept(Journey& j)
{
    j.step(QStringLiteral("File > New"));
    j.answer_every_message(QMessageBox::No);
    j.choose_menu({plain(lookup_text(55, 1)), plain(lookup_text(326, 1))});
    j.settle(1500);
    j.answer_every_message(QMessageBox::NoButton);
    if (QWidget* kinds = j.find(QStringLiteral("vorauswahl")); kinds && kinds->isVisible()) {
        kinds->close();
        j.settle(300);
    }
}

// "Ergebnisse + AUTO" on the rail with two anchors at one place (see
// write_rail_with_two_anchors_at_one_place): the run is refused and says why.
inline void refused_run_of_two_anchors_at_one_place(Journey& j)
{
    j.step(QStringLiteral("Ergebnisse + AUTO: refused"));
    QString said;
    j.answer_message(QMessageBox::Ok, &said);
    j.click(QStringLiteral("SpeedButton25"), j.main_window());
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the run"));
    j.check_answered();
    j.settle_after_calculation();
    j.check_modals();
    j.check(said == QLatin1String("Anker: x = 1100 mm (2x)"), QStringLiteral("the run was not refused: \"%1\"").arg(said));
}

}  // namespace journey
