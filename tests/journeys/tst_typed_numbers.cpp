// Every typed number is used as typed, on a German desktop, or refused in
// the program's words naming what was typed: the right wall's "2000,5" is
// a wall at 2001 mm that the field shows (it stood at 20005), "1,2,3",
// "--5", "1e3" and "99999999999" place nothing and leave the field as it
// was, a ceiling below its least y is refused with its range, the line-load
// dialog offers q and F again after a cancel and refuses a load of no
// width, a key a fixed-point field drops is said at the field, and a pipe
// beside a rail hung from the ceiling stands at the y typed, rounded to
// whole millimetres (German and English desktop).
#include "JourneyBuild.h"

#include "StdCtrls.h"
#include "TextLookup.h"

#include <QRegularExpression>

namespace typed_numbers {

using journey::Journey;

using journey::listed;
using journey::says;

// A row of the element list is one text with its columns joined by "|", and column 0 is the x. The
// value stays text, so callers compare it with strings such as "2001". An empty row gives an empty
// string, so asking for the x of an element that is not listed fails a comparison instead of
// crashing.
QString x_of(const QString& row) { return row.section(QLatin1Char('|'), 0, 0); }
// Column 7 holds the kind code, such as "WD" for a wall, "RR" for a pipe, "KF" for a point force
// and "QK" for a line load. A row with fewer columns gives an empty text and so matches none of
// these codes.
QString kind_of(const QString& row) { return row.section(QLatin1Char('|'), 7, 7); }

// Types `typed` into the field, leaves it and presses `accept` (none: the
// field's own check on leaving it answers): the message is the store's
// row `message` naming `typed` (and `names`, when given), the field shows
// what it showed before, and the element list is as it was.
void refused(Journey& j, QWidget* dialog, const QString& edit, const QString& typed, const char* accept,
             int message, const QString& names = QString())
{
    // The dialog is used at once for its name, so the caller must have it open and found before
    // this call.
    j.step(QStringLiteral("%1: type \"%2\" into %3").arg(dialog->objectName(), typed, edit));
    // The list is taken before anything is typed, so the comparison at the end also catches an
    // element that was placed in spite of the message. It works for an empty list as well as a
    // filled one.
    const QStringList before = listed(j);
    // The text to come back to is whatever the field holds now, not a fixed default. The force
    // journey relies on this: its Edit_x holds 1200, "1e3" is refused, and the next step places
    // the force at 1200 without typing it again.
    const QString kept = j.read(edit, dialog);
    QString said;
    // The answer is arranged before the typing, because the message may come as soon as Tab leaves
    // the field and not only on the button. The text is written through the pointer, so `said`
    // must live until the answer is given, which the wait below sees to.
    j.answer_message(QMessageBox::Ok, &said);
    // Tab matters here: leaving the field is what starts its own check, the one a null `accept`
    // relies on alone.
    j.type(edit, typed, Qt::Key_Tab, dialog);
    // The button is pressed only while the message is still awaited. If leaving the field has
    // already brought it, the field is back at its old value, and a press would then accept that
    // value and could place an element. A null `accept` also stops here, before it is turned into
    // a string.
    if (accept && j.answers_pending())
        j.click(QString::fromLatin1(accept), dialog);
    // No pending answer means that the message has come and `said` is filled. An entry taken
    // without a word never gets there, so the wait names the typed text for its failure.
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of \"%1\"").arg(typed));
    // The program gets a moment to finish after the message before the field and the list are
    // read. An element placed late would otherwise be missed.
    j.settle(200);
    j.check_answered();
    QString picture = typed;
    // The typed text becomes part of a picture name, so each character other than a plain letter
    // or digit turns into an underscore: "1,2,3" gives "1_2_3" and "--5" gives "__5".
    picture.replace(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")), QStringLiteral("_"));
    j.shot(QStringLiteral("refused_%1_%2").arg(edit, picture), dialog);
    // The message must hold the typed text uncut: for "99999999999" one that names only "999999"
    // fails. When `names` is left out it is an empty text, which every string contains, so it asks
    // for nothing more.
    j.check(says(said, message) && said.contains(typed) && said.contains(names),
            QStringLiteral("typed \"%1\": the message was \"%2\"").arg(typed, said));
    // The field is read again after the message. Neither the refused text nor a part of it may
    // stay: after "12a" a field left at "12" fails, unless it showed that before.
    j.check(j.read(edit, dialog) == kept,
            QStringLiteral("typed \"%1\": the field shows \"%2\", not \"%3\"").arg(typed, j.read(edit, dialog), kept));
    // Both lists are compared row by row, in content and order, so an element that was moved or
    // changed fails here just as an added one does.
    j.check(listed(j) == before,
            QStringLiteral("typed \"%1\": the list shows\n  %2\nwas\n  %3")
                .arg(typed, listed(j).join(QStringLiteral("\n  ")), before.join(QStringLiteral("\n  "))));
}

// The list is read afresh on each call, so the result is a snapshot: callers ask again after a
// step that may change it. The rows keep the order of the list. With no match the result is empty,
// and a caller that wants the first row must check for that beforehand.
QStringList rows_of_kind(Journey& j, const QString& kind)
{
    QStringList out;
    for (const QString& r : listed(j))
        if (kind_of(r) == kind)
            out << r;
    return out;
}

// The journey's rows: a German and an English desktop.
void languages()
{
    // The column's name and type must agree with the QFETCH in the slot that uses these rows.
    QTest::addColumn<QString>("language");
    // The tag is more than a label: the pipe journey builds its part name from it, here
    // "pipe_german". The locale beside it is what the installed program is started with.
    QTest::newRow("german") << QStringLiteral("de_DE.UTF-8");
    QTest::newRow("english") << QStringLiteral("en_GB.UTF-8");
}

}  // namespace typed_numbers

using namespace typed_numbers;

// Each journey slot has two sides. Outside the program folder it only makes an installation and
// has the test run there under a part name. Inside the folder journey::part() tells which part was
// asked for, and the slots of the other parts skip. So each journey drives a program of its own
// and finds nothing left behind by another.
class TestTypedNumbers : public QObject {
    Q_OBJECT
private slots:
    /// The ceiling's y "12a" and "12" gave a ceiling at 25 mm without a
    /// word; the anchor's x "1,2,3" and "--5" placed anchors at 123 and 5,
    /// and "99999999999" was cut to six digits that the message named.
    void ceiling_and_anchor_take_what_is_typed()
    {
        // Outside the program folder no window is driven. The slot passes or fails with the result
        // of the run in the installation, and the return keeps the journey below from starting
        // here.
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // The part name must be the one compared below. With a different spelling the inner
            // run would skip the journey instead of testing it.
            QVERIFY(inst.run(QStringLiteral("typed_numbers"), QStringLiteral("anchors")));
            return;
        }
        if (journey::part() != QLatin1String("anchors"))
            QSKIP("runs in its own program");
        // The journey object is made only after both guards, so neither the outer run nor a
        // skipped part creates one.
        Journey j(QStringLiteral("typed_anchors"));
        // Each step builds on the one before: the ceiling carries the rail, and the anchor comes
        // after both. Two messages are told apart. 1580 is expected for text that is no number,
        // such as "12a" or "--5", and 1582 for a number out of range: 12 lies below the least y of
        // 25, and 99999999999 is too large. At the end the pattern "^100\|" includes the column
        // bar, so a row at x = 1000 does not pass for the anchor at 100.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("choose the kind: ceiling connection with anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));

            QWidget* ceiling = journey::open_placement_form(j, QStringLiteral("SpeedButton18"), QStringLiteral("SpeedButton30"),
                                                            QStringLiteral("Datenmodul_Wand"));
            j.wait_for([&] { return !j.find(QStringLiteral("PanelE1"), ceiling)->isVisible(); },
                       QStringLiteral("the ceiling form's layout"), 3000);
            const QString ceilingY = lookup_text(59) + QStringLiteral(" y");
            refused(j, ceiling, QStringLiteral("Edit2"), QStringLiteral("12a"), "BitBtn1", 1580, ceilingY);
            refused(j, ceiling, QStringLiteral("Edit2"), QStringLiteral("12"), "BitBtn1", 1582,
                    QStringLiteral("25 bis 100.000 mm"));
            j.check(ceiling->isVisible(), QStringLiteral("the ceiling form closed on a refusal"));
            j.step(QStringLiteral("the ceiling at 2500 mm"));
            j.type(QStringLiteral("Edit2"), QStringLiteral("2500"), Qt::Key_Tab, ceiling);
            j.click(QStringLiteral("BitBtn1"), ceiling);
            j.settle(500);
            j.check_modals();
            const QStringList tree = journey::structure_tree(j);
            j.check(tree.contains(QStringLiteral("Decke y=2500")), QStringLiteral("the structure reads %1").arg(tree.join(QStringLiteral("; "))));

            j.step(QStringLiteral("hang the rail 41/41/2,0 of 2000 mm from the ceiling"));
            journey::place_rail_2000(j);

            QWidget* anchor = journey::open_placement_form(j, QStringLiteral("SpeedButton21"), QStringLiteral("SpeedButton18"),
                                                           QStringLiteral("bolzenanker"));
            const QString x = j.read(QStringLiteral("Panel14"), anchor).trimmed();
            refused(j, anchor, QStringLiteral("Edit_x"), QStringLiteral("1,2,3"), "BitBtn1", 1580, x);
            refused(j, anchor, QStringLiteral("Edit_x"), QStringLiteral("--5"), "BitBtn1", 1580, x);
            refused(j, anchor, QStringLiteral("Edit_x"), QStringLiteral("99999999999"), "BitBtn1", 1582,
                    QStringLiteral("99999999999 mm"));

            j.step(QStringLiteral("an anchor at 100 mm"));
            const int before = int(listed(j).size());
            j.type(QStringLiteral("Edit_x"), QStringLiteral("100"), Qt::Key_Tab, anchor);
            j.click(QStringLiteral("BitBtn1"), anchor);
            j.settle(300);
            j.check_modals();
            // The list is built again when the user clears its marks.
            listed(j);
            j.click(QStringLiteral("Button2"), j.find(QStringLiteral("DBTeile")));
            j.settle(300);
            const QStringList rows = listed(j);
            j.shot(QStringLiteral("anchor_placed"), j.main_window());
            j.check(rows.size() == before + 1 && x_of(rows.filter(QRegularExpression(QStringLiteral("^100\\|"))).value(0)) == QLatin1String("100"),
                    QStringLiteral("the list shows\n  %1").arg(rows.join(QStringLiteral("\n  "))));
        });
    }

    /// The right wall's "2000,5" put the wall at 20005 mm; "1e3" as a
    /// force's x placed it at 13 mm, and in the force's change window moved
    /// it there; the pipe's span "1,2,3" was 123 mm; the line-load dialog,
    /// opened after a cancel, hid q and F and placed "q*b = 0,00 kN".
    void walls_forces_pipes_and_line_loads()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("typed_numbers"), QStringLiteral("walls")));
            return;
        }
        // Only the run started with "walls" goes on. The guard stands before the journey is made,
        // so a skip leaves no trace of it.
        if (journey::part() != QLatin1String("walls"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("typed_walls"));
        // The sample's right wall is deleted first, so that the wall form places a new one whose x
        // can only come from the typed text: 2000,5 rounds up to 2001 in the field and in the
        // list. The force is then refused "1e3" twice, once while it is being placed and once in
        // its change window, and must be listed at 1200 both times. The pipe and line-load dialogs
        // are only tried and left, so neither adds an element.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls and delete its right wall"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();
            const QString rightName = lookup_text(282);
            auto right_wall = [&]() -> QString {
                // The kind alone is not enough, since the left wall is a "WD" as well, so the name
                // in column 4 decides. The list is read on each call, which lets the same function
                // serve before the deletion, after it and once the new wall stands. It returns the
                // whole row text, because the deletion looks up the row's index by it and adds the
                // grid's fixed rows: index 3 below one fixed row is grid row 4.
                for (const QString& r : listed(j))
                    if (kind_of(r) == QLatin1String("WD") && r.section(QLatin1Char('|'), 4, 4) == rightName)
                        return r;
                // An empty text means that no right wall is listed. The return type is written out
                // above because it cannot be deduced from an empty brace.
                return {};
            };
            const QString wall = right_wall();
            j.check(!wall.isEmpty(), QStringLiteral("the sample lists no right wall"));
            {
                const QStringList rows = listed(j);
                TStringGrid* grid = journey::element_grid(j);
                const int row = int(rows.indexOf(wall)) + grid->fixedRows();
                grid->setRow(row);
                j.settle();
                journey::mark_element_row(j, row);
                j.click(QStringLiteral("Button1"), j.find(QStringLiteral("DBTeile")));
                j.settle(500);
            }
            j.check(right_wall().isEmpty(), QStringLiteral("the right wall is still listed"));

            QWidget* statics = journey::building_page(j);
            j.click(QStringLiteral("wand_r"), statics);
            QWidget* form = j.find(QStringLiteral("Datenmodul_Wand"));
            j.check(form && form->isVisible(), QStringLiteral("the wall form did not open"));
            refused(j, form, QStringLiteral("Edit1"), QStringLiteral("1,2,3"), "BitBtn1", 1580, QStringLiteral("Wand rechts x"));
            refused(j, form, QStringLiteral("Edit1"), QStringLiteral("--5"), "BitBtn1", 1580, QStringLiteral("Wand rechts x"));
            j.step(QStringLiteral("the right wall at \"2000,5\""));
            j.type(QStringLiteral("Edit1"), QStringLiteral("2000,5"), Qt::Key_Tab, form);
            j.shot(QStringLiteral("wall_rounded"), form);
            j.check(j.read(QStringLiteral("Edit1"), form) == QLatin1String("2001"),
                    QStringLiteral("the field shows \"%1\" for 2000,5 in whole millimetres").arg(j.read(QStringLiteral("Edit1"), form)));
            j.click(QStringLiteral("BitBtn1"), form);
            j.settle(500);
            j.check_modals();
            j.check(x_of(right_wall()) == QLatin1String("2001"), QStringLiteral("the right wall stands at \"%1\"").arg(x_of(right_wall())));

            j.step(QStringLiteral("the force dialog"));
            const QStringList pipes = rows_of_kind(j, QStringLiteral("RR"));
            j.check(!pipes.isEmpty(), QStringLiteral("the sample lists no pipe"));
            const QString pipeY = pipes.first().section(QLatin1Char('|'), 1, 1);
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1200"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit_y"), pipeY, Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit5"), QStringLiteral("0,8"), Qt::Key_Tab, force);
            refused(j, force, QStringLiteral("Edit_x"), QStringLiteral("1e3"), "BitBtn1", 1580);
            refused(j, force, QStringLiteral("Edit_y"), QStringLiteral("2e3"), "BitBtn1", 1580);
            j.step(QStringLiteral("0,8 kN at x = 1200"));
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle(500);
            j.check_modals();
            force->close();
            j.settle(300);
            QStringList forces = rows_of_kind(j, QStringLiteral("KF"));
            j.check(forces.filter(QRegularExpression(QStringLiteral("^1200\\|"))).size() == 1,
                    QStringLiteral("the forces listed:\n  %1").arg(forces.join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("the force's change window"));
            {
                const QStringList rows = listed(j);
                TStringGrid* grid = journey::element_grid(j);
                int row = -1;
                for (int i = 0; i < rows.size(); ++i)
                    if (kind_of(rows.at(i)) == QLatin1String("KF") && x_of(rows.at(i)) == QLatin1String("1200"))
                        row = i + grid->fixedRows();
                grid->setRow(row);
                j.settle();
                journey::mark_element_row(j, row);
                j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
                j.settle(300);
            }
            j.check(force->isVisible(), QStringLiteral("the change window did not open"));
            refused(j, force, QStringLiteral("Edit_x"), QStringLiteral("1e3"), "BitBtn1", 1580);
            force->close();
            j.settle(300);
            forces = rows_of_kind(j, QStringLiteral("KF"));
            j.check(forces.filter(QRegularExpression(QStringLiteral("^1200\\|"))).size() == 1
                        && forces.filter(QRegularExpression(QStringLiteral("^13\\|"))).isEmpty(),
                    QStringLiteral("after the change the forces listed:\n  %1").arg(forces.join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("the pipe dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipe = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipe && pipe->isVisible(), QStringLiteral("the pipe dialog did not open"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("1500"), Qt::Key_Tab, pipe);
            const QString span = j.read(QStringLiteral("Label2"), pipe).trimmed();
            refused(j, pipe, QStringLiteral("Edit3"), QStringLiteral("1,2,3"), "Button1", 1580, span);
            journey::leave(j, pipe, nullptr);

            j.step(QStringLiteral("the line-load dialog, cancelled once"));
            listed(j);
            journey::in_armed_dialog(j, "Belastung_q", QStringLiteral("qbelastung"), [&](QWidget* d) {
                // This first opening places nothing. It is there for the state that a cancel
                // leaves behind, which the second opening below has to cope with.
                journey::leave(j, d, "BitBtn1");
            });
            j.step(QStringLiteral("the line-load dialog again"));
            journey::in_armed_dialog(j, "Belastung_q", QStringLiteral("qbelastung"), [&](QWidget* d) {
                // The picture comes before the checks, so a failure below still has it.
                j.shot(QStringLiteral("line_load_again"), d);
                // Visibility is asked before anything else is done in the dialog, so the fields
                // must be there from its opening and not only after some input.
                for (const char* e : {"Edit3", "Edit4"})
                    j.check(j.find(QString::fromLatin1(e), d)->isVisible(),
                            QStringLiteral("the line-load dialog opened without %1 (q and F)").arg(QLatin1String(e)));
                // Nothing is typed in this dialog, so the load has no width when it is accepted.
                // The list from before the press shows whether a load was placed all the same.
                const QStringList before = listed(j);
                QString said;
                // Arranged before the press, because the message comes up in answer to it and has
                // to be closed before the journey can go on.
                j.answer_message(QMessageBox::Ok, &said);
                j.click(QStringLiteral("beenden"), d);
                // Only once the answer is used up does `said` hold the message that is checked
                // below.
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of a load of no width"));
                // The dialog and the list get time to change, so that one closing late or a load
                // placed late is still seen.
                j.settle(200);
                j.check_answered();
                j.shot(QStringLiteral("line_load_refused"), d);
                // A missing width counts as a number out of range, so the message is 1582 and not
                // the 1580 of unreadable text.
                j.check(says(said, 1582), QStringLiteral("the message was \"%1\"").arg(said));
                // The refusal must leave the dialog open for a correction, and the leave at the
                // end of this block needs it open too.
                j.check(d->isVisible(), QStringLiteral("the line-load dialog closed"));
                j.check(listed(j) == before, QStringLiteral("a load of no width was placed"));
                // The dialog is cancelled again, so the check that no line load is listed covers
                // both openings.
                journey::leave(j, d, "BitBtn1");
            });
            j.check(rows_of_kind(j, QStringLiteral("QK")).isEmpty(),
                    QStringLiteral("a line load is listed: %1").arg(rows_of_kind(j, QStringLiteral("QK")).join(QStringLiteral("; "))));
        });
    }

    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // for each row.
    void pipe_height_as_typed_data() { typed_numbers::languages(); }

    /// Hung from the ceiling, a pipe clamped to the side of the rail stands
    /// at the height typed into the pipe dialog's y: "2000,5" put it at
    /// 20005 mm, "1,2,3" at 123 and "12a" at 12, the dropped keys said by a
    /// hint only.
    void pipe_height_as_typed()
    {
        QFETCH(QString, language);
        // The current row's tag makes the part name, for example "pipe_english", so each desktop
        // gets an installation and a program run of its own.
        const QString part = QStringLiteral("pipe_") + QString::fromLatin1(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // The language is handed on here because the desktop's number format must be in force
            // when the program starts. The journey itself only adapts what it types to it.
            QVERIFY(inst.run(QStringLiteral("typed_numbers"), part, language));
            return;
        }
        // In the installed program both rows can come up again, but only the one whose tag gives
        // the requested part goes on. When "pipe_english" was asked for, the German row builds
        // "pipe_german" and skips.
        if (journey::part() != part)
            QSKIP("runs in its own program");
        // Read from the start of the locale, so "en_GB.UTF-8" counts as English. It decides two
        // things below: whether "2000,5" is refused, and whether the good decimal is spelled with
        // a point or a comma.
        const bool english = language.startsWith(QLatin1String("en"));
        Journey j(QStringLiteral("typed_") + part);
        // The pipe's y is first set to 1500, which gives each refusal a known value to return to.
        // No pipe may be listed after the refusals. Then the user's own decimal, "2000,5" or
        // "2000.5", is typed and accepted, and both the field and the single pipe in the list must
        // read 2001, the half rounded up.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("choose the kind: upright, hung from the ceiling"));
            journey::choose_kind(j, QStringLiteral("SpeedButton37"));

            j.step(QStringLiteral("the ceiling at 3000 mm"));
            journey::place_ceiling(j, QStringLiteral("3000"));

            j.step(QStringLiteral("hang the rail 41/41/2,0 of 2000 mm from the ceiling"));
            journey::place_rail_2000(j);
            j.check(rows_of_kind(j, QStringLiteral("NC7")).size() == 1,
                    QStringLiteral("the rail is not listed:\n  %1").arg(listed(j).join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("the pipe dialog, the pointer over the drawing"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipe = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipe && pipe->isVisible(), QStringLiteral("the pipe dialog did not open"));
            // The dialog follows the pointer over the drawing: here without a
            // member level it offers the height to type.
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            for (int i = 0; i < 5; ++i) {
                // The point shifts by 10 pixels on each pass, so each one is a real movement: on a
                // canvas 900 wide the pointer goes from 300 to 340, at half the height.
                journey::mouse_move(canvas, QPoint(canvas->width() / 3 + 10 * i, canvas->height() / 2));
                // The program handles one movement before the next is sent.
                j.settle(30);
            }
            j.wait_for([&] { return j.find(QStringLiteral("Edit6"), pipe)->isEnabled(); },
                       QStringLiteral("the pipe's y to be offered"), 5000);
            j.step(QStringLiteral("clamped to the side of the rail"));
            // The orientation button's third picture: the pipe beside the
            // rail, at the height typed (on a bracket it takes the bracket's).
            j.click(QStringLiteral("Lage"), pipe);
            j.click(QStringLiteral("Lage"), pipe);
            j.type(QStringLiteral("Edit1"), QStringLiteral("1200"), Qt::Key_Tab, pipe);
            j.type(QStringLiteral("Edit6"), QStringLiteral("1500"), Qt::Key_Tab, pipe);
            j.shot(QStringLiteral("pipe_dialog"), pipe);
            const QString y = j.read(QStringLiteral("Label1"), pipe).trimmed() + QStringLiteral(" y");
            for (const char* typed : {"1,2,3", "--5", "12a", "1e3"})
                refused(j, pipe, QStringLiteral("Edit6"), QString::fromLatin1(typed), "Button1", 1580, y);
            refused(j, pipe, QStringLiteral("Edit6"), QStringLiteral("99999999999"), "Button1", 1582,
                    QStringLiteral("99999999999 mm"));
            // On an English desktop the comma groups thousands: a German
            // decimal is no number there.
            if (english)
                refused(j, pipe, QStringLiteral("Edit6"), QStringLiteral("2000,5"), "Button1", 1580, y);
            j.check(rows_of_kind(j, QStringLiteral("RR")).isEmpty(),
                    QStringLiteral("a refused height placed a pipe: %1").arg(rows_of_kind(j, QStringLiteral("RR")).join(QStringLiteral("; "))));

            // A decimal in the user's format, in a field of whole millimetres.
            const QString decimal = english ? QStringLiteral("2000.5") : QStringLiteral("2000,5");
            j.step(QStringLiteral("the pipe at y \"%1\"").arg(decimal));
            j.type(QStringLiteral("Edit6"), decimal, Qt::Key_Tab, pipe);
            j.click(QStringLiteral("Button1"), pipe);
            j.settle(500);
            j.check_modals();
            j.shot(QStringLiteral("pipe_rounded"), pipe);
            j.check(j.read(QStringLiteral("Edit6"), pipe) == QLatin1String("2001"),
                    QStringLiteral("the field shows \"%1\" for %2 in whole millimetres").arg(j.read(QStringLiteral("Edit6"), pipe), decimal));
            const QStringList pipes = rows_of_kind(j, QStringLiteral("RR"));
            j.shot(QStringLiteral("pipe_placed"), main);
            j.check(pipes.size() == 1 && x_of(pipes.first()) == QLatin1String("1200")
                        && pipes.first().section(QLatin1Char('|'), 1, 1) == QLatin1String("2001"),
                    QStringLiteral("the pipes listed:\n  %1").arg(pipes.join(QStringLiteral("\n  "))));
            journey::leave(j, pipe, nullptr);
        });
    }

    /// "12a" as the trestle's fixed-point force was calculated as 12 kN;
    /// the dropped letter was said by a tip that the next key took away.
    void trestle_says_the_key_it_drops()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // This name has to match the comparison below, or the inner run would skip the trestle
            // journey.
            QVERIFY(inst.run(QStringLiteral("typed_numbers"), QStringLiteral("trestle")));
            return;
        }
        if (journey::part() != QLatin1String("trestle"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("typed_trestle"));
        // This field drops the wrong key instead of refusing the entry, so the helper for refusals
        // does not fit: "12a" leaves 12 in the field, and a hint below it gives the reason. The
        // value is compared as a number, so the way the field writes it does not count. The hint
        // widget is found once and asked again after "30", so it must be hidden by then and not
        // destroyed.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("the trestle sample"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton50")), main);
            j.click(QStringLiteral("SpeedButton50"), main);
            QWidget* trestle = nullptr;
            j.wait_for([&] {
                // Looked up anew on each try, because the window may not exist until the click has
                // been handled. The variable is captured by reference, so it keeps the window for
                // the steps after the wait.
                trestle = j.find(QStringLiteral("Festp_01"));
                // A window that exists but is still hidden does not end the wait, since the typing
                // that follows needs it on the screen.
                return trestle && trestle->isVisible();
            }, QStringLiteral("the trestle window"));
            j.step(QStringLiteral("type \"12a\" as the fixed-point force"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("12a"), Qt::Key_Tab, trestle);
            j.shot(QStringLiteral("trestle_12a"), trestle);
            auto* field = dynamic_cast<TEdit*>(j.find(QStringLiteral("Edit1"), trestle));
            j.check(field != nullptr, QStringLiteral("the force field is no edit"));
            // The hint stands below the field after the user left it.
            QWidget* hint = j.find(QStringLiteral("Edit1_refusedKeysHint"), trestle);
            j.check(hint && hint->isVisible() && j.read(QStringLiteral("Edit1_refusedKeysHint"), trestle) == lookup_text(1661),
                    QStringLiteral("no hint says why the letter was dropped (%1)").arg(field->shownRefusedKeysHint()));
            j.check(journey::shown_number(j.read(QStringLiteral("Edit1"), trestle)) == 12,
                    QStringLiteral("the field shows \"%1\"").arg(j.read(QStringLiteral("Edit1"), trestle)));
            j.step(QStringLiteral("back into the field: the hint goes"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("30"), Qt::Key_Tab, trestle);
            j.check(!hint->isVisible(), QStringLiteral("the hint stays after a good entry"));
        });
    }
};

// The moc file is included after the class because a class with Q_OBJECT that is defined in a
// source file needs its generated code in the same unit.
PONTIX_TEST_MAIN(TestTypedNumbers)
#include "tst_typed_numbers.moc"
