// Bad numbers typed by a user are refused, not taken as 0: the L-bend
// sample opened from its button, "abc" typed as the operating temperature
// and -12 as the pipe length; each is refused with a message, the field
// shows its last good value again and the expansion stays as it was.
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QRegularExpression>

#include <functional>

namespace {

// A bad input and the store's row of the message that refuses it.
struct BadInput {
    const char* typed;
    int message;
};
// Letters, nothing, a sign where none belongs, an overflow and a value far
// outside the range: what every position and dimension field refuses.
const QList<BadInput> kBadMillimetres = {
    {"abc", 1580}, {"", 1581}, {"-5", 1582}, {"1e400", 1580}, {"1e9", 1580}, {"999999999", 1582}};

// A field that takes digits only holds the letters, signs and exponents back
// as they are typed: what reaches it is nothing or too many digits.
const QList<BadInput> kBadDigits = {{"", 1581}, {"999999999", 1582}};
// A signed value (a moment, a force of the moment dialog) left empty is one
// not given.
const QList<BadInput> kBadSigned = {{"abc", 1580}, {"1e400", 1580}, {"5000", 1582}, {"-5000", 1582}};

// One number field of a dialog: its edit, the control that names it (none
// where the dialog shows only the unit beside it) and the inputs it refuses.
struct FieldRows {
    const char* edit;
    const char* label;
    QList<BadInput> bad;
};

using journey::says;

// Types each bad input into its field of the shown dialog and presses the
// dialog's accept button (unless leaving the field refused it): each is
// refused with the field's message, once,
// the field shows its value from before, the dialog stays open and the
// element list is unchanged.
void refuse_each(journey::Journey& j, const QString& form, const char* accept, const QList<FieldRows>& fields)
{
    for (const FieldRows& f : fields) {
        for (const BadInput& b : f.bad) {
            QWidget* dialog = j.find(form);
            j.check(dialog && dialog->isVisible(), QStringLiteral("%1 is not open").arg(form));
            const QString edit = QString::fromLatin1(f.edit);
            const QString typed = QString::fromLatin1(b.typed);
            j.step(QStringLiteral("%1: type \"%2\" into %3 and accept").arg(form, typed, edit));
            const QStringList before = journey::element_rows(j);
            const QString kept = j.read(edit, dialog);
            const QString name = f.label ? j.read(QString::fromLatin1(f.label), dialog).remove(QLatin1Char('=')).remove(QLatin1Char(':')).trimmed()
                                         : QString();
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.type(edit, typed, Qt::Key_Tab, dialog);
            // A dialog that checks a field as it is left has refused it already.
            if (j.answers_pending())
                j.click(QString::fromLatin1(accept), dialog);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
            j.settle(200);
            j.check_answered();
            j.shot(QStringLiteral("refused_%1_%2_%3").arg(form, edit, typed.isEmpty() ? QStringLiteral("empty") : typed), dialog);
            j.check(says(said, b.message) && said.contains(name) && said.contains(typed.trimmed()),
                    QStringLiteral("the message was \"%1\"").arg(said));
            j.check(dialog->isVisible(), QStringLiteral("the dialog closed"));
            j.check(j.read(edit, dialog) == kept,
                    QStringLiteral("the field shows \"%1\", not \"%2\"").arg(j.read(edit, dialog), kept));
            j.check(journey::element_rows(j) == before,
                    QStringLiteral("the list shows\n%1\nafter refusing, was\n%2").arg(journey::element_rows(j).join(QLatin1Char('\n')), before.join(QLatin1Char('\n'))));
        }
    }
}

}  // namespace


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

    /// Letters in the force dialog's x were taken as 0 and placed the force
    /// on the floor, acting on nothing; after a refused force the field
    /// showed 1 kN that nobody typed, and the next accept placed it.
    void placement_dialogs_refuse_bad_numbers()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("bad_input"), QStringLiteral("dialogs")));
            return;
        }
        if (journey::part() != QLatin1String("dialogs"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("bad_fields"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();

            j.step(QStringLiteral("the force dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            j.type(QStringLiteral("Edit5"), QStringLiteral("2"), Qt::Key_Tab, force);
            // The force is a magnitude: its key filter holds a minus sign back.
            refuse_each(j, QStringLiteral("DF_Kraft"), "BitBtn1",
                        {{"Edit5", "Panel16", {{"abc", 1580}, {"", 1581}, {"1e400", 1580}, {"5000", 1582}}},
                         {"Edit_x", "Panel14", kBadMillimetres},
                         {"Edit_y", "Panel12", kBadMillimetres}});

            j.step(QStringLiteral("a fresh force dialog, letters as the force"));
            j.click(QStringLiteral("BitBtn2"), force);
            j.settle(200);
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            j.check(force->isVisible(), QStringLiteral("the force dialog did not open again"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1500"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit_y"), QStringLiteral("2000"), Qt::Key_Tab, force);
            const QStringList before = journey::element_rows(j);
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.type(QStringLiteral("Edit5"), QStringLiteral("abc"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
            j.settle(200);
            j.check_answered();
            j.check(said == QStringLiteral("Kraft F: „abc“ ist keine Zahl. Erlaubt: über 0 bis 1.000 kN. Der bisherige Wert bleibt."),
                    QStringLiteral("the message was \"%1\"").arg(said));
            // The dialog starts at 0 kN, which it does not take: the field
            // shows that 0 again, and the next accept refuses it in turn
            // instead of placing a force nobody typed.
            const QString kept = j.read(QStringLiteral("Edit5"), force);
            j.shot(QStringLiteral("force_kept"), force);
            j.check(kept == QLatin1String("0"), QStringLiteral("the force field shows \"%1\", it held 0").arg(kept));
            j.check(journey::element_rows(j) == before, QStringLiteral("the refused force was placed"));
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("BitBtn1"), force);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of 0 kN"));
            j.settle(200);
            j.check_answered();
            j.check(said == QStringLiteral("Kraft F: 0 kN liegt außerhalb des erlaubten Bereichs. Erlaubt: über 0 bis 1.000 kN. "
                                           "Der bisherige Wert bleibt."),
                    QStringLiteral("the message was \"%1\"").arg(said));
            j.check(journey::element_rows(j) == before, QStringLiteral("a force of 0 kN was placed"));
            j.type(QStringLiteral("Edit5"), QStringLiteral("2"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle(500);
            j.check_modals();
            j.check(journey::element_rows(j).size() == before.size() + 1,
                    QStringLiteral("the list shows %1 elements, was %2").arg(journey::element_rows(j).size()).arg(before.size()));

            j.step(QStringLiteral("the pipe dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("1500"), Qt::Key_Tab, pipes);
            refuse_each(j, QStringLiteral("DatenmodulR"), "Button1",
                        // A span longer than the pipe bridges turns "Übernehmen" off as it is
                        // typed: the span check refuses it before this one.
                        {{"Edit1", "Label1", kBadDigits}, {"Edit3", "Label2", {{"", 1581}}}});
            journey::leave(j, pipes, nullptr);

            // The rail holder's position comes from the click (its field is
            // read-only); the angle bracket's x is typed.
            j.step(QStringLiteral("the angle bracket dialog"));
            journey::click_palette(j, "SpeedButton15");
            QWidget* brackets = j.find(QStringLiteral("Datenmodul_WK"));
            j.check(brackets && brackets->isVisible(), QStringLiteral("the angle bracket dialog did not open"));
            refuse_each(j, QStringLiteral("Datenmodul_WK"), "BitBtn1", {{"Edit1", "Label6", kBadDigits}});
            journey::leave(j, brackets, nullptr);

            j.step(QStringLiteral("the rail dialog"));
            QWidget* rail = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                                         QStringLiteral("Datenmodul_NC"));
            // Its length takes five digits at most: a rail of no length is what a
            // user can type wrong beside nothing.
            refuse_each(j, QStringLiteral("Datenmodul_NC"), "BitBtn1", {{"Edit6", nullptr, {{"", 1581}, {"0", 1582}}}});
            journey::leave(j, rail, nullptr);

            j.step(QStringLiteral("the line load dialog"));
            journey::in_armed_dialog(j, "Belastung_q", QStringLiteral("qbelastung"), [&](QWidget* d) {
                j.type(QStringLiteral("Edit2"), QStringLiteral("500"), Qt::Key_Tab, d);
                j.type(QStringLiteral("Edit3"), QStringLiteral("2"), Qt::Key_Tab, d);
                refuse_each(j, QStringLiteral("qbelastung"), "beenden",
                            {{"Edit1", "Label5", kBadMillimetres},
                             {"Edit2", "Label6", kBadMillimetres},
                             {"Edit3", "Label1", {{"abc", 1580}, {"", 1581}, {"-5", 1582}, {"1e400", 1580}, {"5000", 1582}}},
                             // An empty y stands for the rail's height.
                             {"Edit6", "Panel3", {{"abc", 1580}, {"-5", 1582}, {"1e400", 1580}, {"1e9", 1580}, {"999999999", 1582}}}});
                journey::leave(j, d, "BitBtn1");
            });

            j.step(QStringLiteral("the moment dialog"));
            journey::in_armed_dialog(j, "Moment_M", QStringLiteral("moment"), [&](QWidget* d) {
                refuse_each(j, QStringLiteral("moment"), "OK",
                            {{"Edit2", nullptr, {{"999999999", 1582}}}, {"Edit4", nullptr, kBadDigits},
                             {"Edit3", "Label3", kBadSigned}, {"Edit1", nullptr, kBadSigned}});
                journey::leave(j, d, nullptr);
            });

            j.step(QStringLiteral("the duct dialog"));
            journey::in_armed_dialog(j, "SpeedButton7", QStringLiteral("rechteckkanal"), [&](QWidget* d) {
                refuse_each(j, QStringLiteral("rechteckkanal"), "Button2",
                            // Dimensions that make no duct (a negative width)
                            // turn OK off as they are typed.
                            {{"EditKB", "PanelKB", {{"abc", 1580}, {"", 1581}}},
                             {"EditKs", "PanelKs", {{"abc", 1580}, {"", 1581}}},
                             {"EditSk", "PanelSk", kBadMillimetres},
                             {"EditKx", "PanelKx", kBadDigits}, {"EditKSW", "PanelKSW", kBadDigits}});
                journey::leave(j, d, "Button1");
            });

            j.step(QStringLiteral("the support dialog"));
            journey::in_armed_dialog(j, "SpeedButton1", QStringLiteral("Lager"), [&](QWidget* d) {
                refuse_each(j, QStringLiteral("Lager"), "Button2", {{"Edit2", "Panel3", kBadDigits}});
                journey::leave(j, d, nullptr);
            });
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
