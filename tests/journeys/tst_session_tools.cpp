// The tools around a working session, as a user meets them: the statics
// tool row after leaving the module and coming back by every way; bad
// values typed into the placement dialogs and a fixed-point module; the
// non-modal selection windows closed by Escape, the close box and their
// own button; a building beam placed by mistake and taken away again; and
// a fixed-point module's pipe panel after "Neu".
#include "JourneyBuild.h"

#include "TextLookup.h"

namespace session_tools {

using journey::Journey;

// The buttons of the statics tool row a user reaches for first.
const char* const kRowButtons[] = {"SpeedButton26", "SpeedButton7", "SpeedButton25", "SpeedButton20", "SpeedButton18"};

void check_row_shown(Journey& j, const QString& how)
{
    QWidget* main = j.main_window();
    QWidget* row = j.find(QStringLiteral("Panel4"), main);
    j.check(row && row->isVisible() && row->isEnabled(), QStringLiteral("the statics tool row is not shown after %1").arg(how));
    // Whole: every button shows (those that need a construction may be
    // disabled), and the design preselection can be clicked.
    for (const char* b : kRowButtons) {
        QWidget* w = j.find(QString::fromLatin1(b), main);
        j.check(w && w->isVisible(), QStringLiteral("%1 is not shown after %2").arg(QLatin1String(b), how));
    }
    j.usable(QStringLiteral("SpeedButton23"), main);
}

void leave_statics(Journey& j)
{
    j.step(QStringLiteral("File > Beenden"));
    // A construction nobody changed is left without a question; should one
    // come, it is answered "Nein" (the construction stays as it was).
    j.answer_every_message(QMessageBox::No);
    j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Beenden")});
    j.settle(300);
    j.answer_every_message(QMessageBox::NoButton);
    QWidget* row = j.find(QStringLiteral("Panel4"), j.main_window());
    j.check(!row || !row->isVisible(), QStringLiteral("the statics tool row still shows after Beenden"));
}

// The element rows a user reads in the element list (shown through the
// row's "Datenbank" button when it is not open).
QStringList elements(Journey& j)
{
    QWidget* list = j.find(QStringLiteral("DBTeile"));
    if (!list || !list->isVisible())
        j.click(QStringLiteral("SpeedButton23"), j.main_window());
    return journey::element_rows(j);
}

// A refusal: the message box's text, answered with OK.
QString refused(Journey& j, const std::function<void()>& act)
{
    QString said;
    j.answer_message(QMessageBox::Ok, &said);
    act();
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
    j.check_answered();
    return said;
}

void check_message(Journey& j, const QString& said, const QStringList& parts)
{
    for (const QString& p : parts)
        j.check(said.contains(p), QStringLiteral("the message \"%1\" does not say \"%2\"").arg(said, p));
}

bool shown(Journey& j, const QString& name)
{
    QWidget* w = j.find(name);
    return w && w->isVisible();
}

// Moves over the canvas and clicks it with both buttons at an empty place,
// as a user does after closing a selection window.
void click_empty_canvas(Journey& j)
{
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
    const QPoint at(canvas->width() / 2, canvas->height() - 40);
    for (int i = 4; i >= 0; --i) {
        QTest::mouseMove(canvas, at - QPoint(8 * i, 0));
        Journey::settle(30);
    }
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, at);
    Journey::settle(200);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    Journey::settle(300);
}

}  // namespace session_tools

using namespace session_tools;

class TestSessionTools : public QObject {
    Q_OBJECT
private slots:
    /// After "Beenden" the statics tool row never came back: neither the
    /// "Statik" tab, a fixed-point module and back, "Neu", nor an opened
    /// construction brought it; only a restart did.
    void tool_row_comes_back_every_way()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("row")));
            return;
        }
        if (journey::part() != QLatin1String("row"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_row"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            check_row_shown(j, QStringLiteral("the start"));
            // Twice round: the way back works however often it is taken.
            for (int round = 1; round <= 2; ++round) {
                leave_statics(j);
                j.shot(QStringLiteral("left_%1").arg(round), main);

                j.step(QStringLiteral("back by the Statik tab, round %1").arg(round));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
                j.settle(300);
                check_row_shown(j, QStringLiteral("the Statik tab"));
                j.shot(QStringLiteral("back_by_tab_%1").arg(round), main);

                leave_statics(j);
                j.step(QStringLiteral("back through the L-bend, round %1").arg(round));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Festpunkte"), main);
                j.click(QStringLiteral("SpeedButton33"), main);
                j.settle(500);
                j.check(shown(j, QStringLiteral("LBogen")), QStringLiteral("the L-bend did not open"));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
                j.settle(300);
                check_row_shown(j, QStringLiteral("the L-bend and the Statik tab"));
                j.shot(QStringLiteral("back_through_lbend_%1").arg(round), main);

                j.step(QStringLiteral("File > Neu, round %1").arg(round));
                j.answer_every_message(QMessageBox::No);
                j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Neu")});
                j.settle(500);
                j.answer_every_message(QMessageBox::NoButton);
                // "Neu" may open the choice of kinds: closed, as a user closes it.
                if (QWidget* kinds = j.find(QStringLiteral("vorauswahl")); kinds && kinds->isVisible()) {
                    kinds->close();
                    j.settle(300);
                }
                check_row_shown(j, QStringLiteral("File > Neu"));
                j.shot(QStringLiteral("after_new_%1").arg(round), main);

                leave_statics(j);
                j.step(QStringLiteral("open a sample, round %1").arg(round));
                j.answer_every_message(QMessageBox::No);
                journey::open_sample(j, QStringLiteral("SpeedButton14"));
                j.settle(500);
                j.answer_every_message(QMessageBox::NoButton);
                check_row_shown(j, QStringLiteral("opening a sample"));
                j.check(elements(j).size() > 2, QStringLiteral("the sample shows no elements"));
                j.shot(QStringLiteral("after_sample_%1").arg(round), main);
            }
            j.step(QStringLiteral("the row works: Results + AUTO"));
            journey::press_results_and_auto(j);
            j.check(!j.read(QStringLiteral("maxBS")).trimmed().isEmpty(), QStringLiteral("the results page shows no stress"));
            j.shot(QStringLiteral("results"), main);
        });
    }

    /// Bad values became other values: "abc" or no force placed 0,00 kN, a
    /// wall at -500 went to +500, a rail of length 0 was placed as 1000 mm,
    /// a pipe length of 99 999 999 m was taken.
    void bad_values_are_refused_naming_field_and_range()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("values")));
            return;
        }
        if (journey::part() != QLatin1String("values"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_values"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();
            const QStringList before = elements(j);

            j.step(QStringLiteral("point loads without a force"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            const QString forceName = j.read(QStringLiteral("Panel16"), force).trimmed();
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1500"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit_y"), QStringLiteral("2000"), Qt::Key_Tab, force);
            for (const char* typed : {"abc", ""}) {
                j.step(QStringLiteral("force \"%1\"").arg(QLatin1String(typed)));
                j.type(QStringLiteral("Edit5"), QString::fromLatin1(typed), Qt::Key_Tab, force);
                const QString said = refused(j, [&] { j.click(QStringLiteral("BitBtn1"), force); });
                j.shot(QStringLiteral("force_refused_%1").arg(*typed ? QLatin1String(typed) : QLatin1String("empty")), force);
                check_message(j, said, {forceName, QString::fromUtf8("über 0 bis 1.000 kN")});
                j.check(elements(j) == before, QStringLiteral("the refused force changed the elements"));
            }
            force->close();
            j.settle(300);

            j.step(QStringLiteral("the right wall at -500"));
            j.click(QStringLiteral("SpeedButton18"), main);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            journey::wait_offered(j, QStringLiteral("wand_r"), statics);
            j.click(QStringLiteral("wand_r"), statics);
            QWidget* wall = j.find(QStringLiteral("Datenmodul_Wand"));
            j.check(wall && wall->isVisible(), QStringLiteral("the wall form did not open"));
            const QString position = j.read(QStringLiteral("Edit1"), wall);
            QString said = refused(j, [&] { j.type(QStringLiteral("Edit1"), QStringLiteral("-500"), Qt::Key_Tab, wall); });
            j.shot(QStringLiteral("wall_refused"), wall);
            check_message(j, said, {QStringLiteral("Wand rechts x"), QStringLiteral("-500 mm"), QStringLiteral("0 bis 100.000 mm")});
            j.check(j.read(QStringLiteral("Edit1"), wall) == position,
                    QStringLiteral("the field shows \"%1\", not the last good \"%2\"").arg(j.read(QStringLiteral("Edit1"), wall), position));
            wall->close();
            j.settle(300);
            j.check(elements(j) == before, QStringLiteral("the refused wall changed the elements"));

            j.step(QStringLiteral("a rail of length 0"));
            QWidget* rail = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                                         QStringLiteral("Datenmodul_NC"));
            const QString length = j.read(QStringLiteral("Edit6"), rail);
            j.type(QStringLiteral("Edit6"), QStringLiteral("0"), Qt::Key_Tab, rail);
            said = refused(j, [&] { j.click(QStringLiteral("BitBtn1"), rail); });
            j.shot(QStringLiteral("rail_refused"), rail);
            check_message(j, said, {QStringLiteral(" L: 0 mm"), QString::fromUtf8("über 0 bis 99.999 mm")});
            j.check(j.read(QStringLiteral("Edit6"), rail) == length,
                    QStringLiteral("the length shows \"%1\", not the last good \"%2\"").arg(j.read(QStringLiteral("Edit6"), rail), length));
            rail->close();
            j.settle(300);
            j.check(elements(j) == before, QStringLiteral("the refused rail changed the elements"));

            j.step(QStringLiteral("an L-bend pipe of 99 999 999 m"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(bend && bend->isVisible(), QStringLiteral("the L-bend did not open"));
            const QString pipeLength = j.read(QStringLiteral("Edit12"), bend);
            const QString expansion = j.read(QStringLiteral("Panel16"), bend);
            said = refused(j, [&] { j.type(QStringLiteral("Edit12"), QStringLiteral("99999999"), Qt::Key_Tab, bend); });
            j.shot(QStringLiteral("pipe_length_refused"), bend);
            check_message(j, said, {j.read(QStringLiteral("Panel118"), bend).trimmed(), QString::fromUtf8("über 0 bis 10.000 m")});
            j.check(j.read(QStringLiteral("Edit12"), bend) == pipeLength && j.read(QStringLiteral("Panel16"), bend) == expansion,
                    QStringLiteral("the length reads %1 and the expansion %2; before %3 and %4")
                        .arg(j.read(QStringLiteral("Edit12"), bend), j.read(QStringLiteral("Panel16"), bend), pipeLength, expansion));
        });
    }

    /// The selection windows stayed open on Escape; closing the rail's by
    /// its close box left the rail armed for the next click and a grey
    /// rectangle over the drawing.
    void selection_windows_close_and_end_their_placement()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("windows")));
            return;
        }
        if (journey::part() != QLatin1String("windows"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_windows"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            struct Window {
                const char* name;
                const char* page;
                const char* palette;
                const char* form;
            };
            enum class Closing { Escape, CloseBox };
            const auto close_window = [&](const Window& w, Closing how, const QStringList& before) {
                const QString label = QLatin1String(w.name) + (how == Closing::Escape ? QStringLiteral("_escape") : QStringLiteral("_closebox"));
                j.step(QStringLiteral("open the %1 selection").arg(QLatin1String(w.name)));
                QWidget* form = journey::open_placement_form(j, QLatin1String(w.page), QLatin1String(w.palette), QLatin1String(w.form));
                // The pointer passes over the drawing first.
                QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
                for (int i = 0; i < 5; ++i) {
                    QTest::mouseMove(canvas, QPoint(canvas->width() / 2 + 10 * i, canvas->height() / 2));
                    Journey::settle(40);
                }
                j.shot(QStringLiteral("open_%1").arg(label), main);
                j.step(QStringLiteral("close it: %1").arg(label));
                if (how == Closing::Escape)
                    j.press_key(form, Qt::Key_Escape, QLatin1String(w.form));
                else
                    form->close();   // the window's close box
                j.settle(300);
                j.check(!form->isVisible(), QStringLiteral("the %1 selection stayed open").arg(QLatin1String(w.name)));
                j.check(!shown(j, QStringLiteral("Image_BT")), QStringLiteral("a picture of the %1 stays over the drawing").arg(QLatin1String(w.name)));
                j.step(QStringLiteral("click the drawing after %1").arg(label));
                click_empty_canvas(j);
                j.check(!shown(j, QStringLiteral("Image_BT")), QStringLiteral("the drawing carries the %1 on").arg(QLatin1String(w.name)));
                j.check(!shown(j, QLatin1String(w.form)), QStringLiteral("the click opened the %1 selection again").arg(QLatin1String(w.name)));
                j.check(elements(j) == before,
                        QStringLiteral("the click after closing placed something:\n%1").arg(elements(j).join(QLatin1Char('\n'))));
                j.shot(QStringLiteral("closed_%1").arg(label), main);
            };

            j.step(QStringLiteral("a construction at the left wall, no rail yet"));
            journey::choose_kind(j, QStringLiteral("SpeedButton35"));
            j.settle_after_calculation();
            const QStringList wall = elements(j);
            for (Closing how : {Closing::Escape, Closing::CloseBox})
                close_window({"rail", "SpeedButton19", "SpeedButton52", "Datenmodul_NC"}, how, wall);

            j.step(QStringLiteral("open the rail between two walls"));
            j.answer_every_message(QMessageBox::No);   // the new construction is not kept
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.answer_every_message(QMessageBox::NoButton);
            j.settle_after_calculation();
            const QStringList sample = elements(j);
            const Window others[] = {{"holder", "SpeedButton19", "SpeedButton14", "Datenmodul_WBD"},
                                     {"pipe", "SpeedButton20", "Rohre_R", "DatenmodulR"},
                                     {"force", "SpeedButton20", "Einzelkraft_sekrecht", "DF_Kraft"}};
            for (const Window& w : others)
                for (Closing how : {Closing::Escape, Closing::CloseBox})
                    close_window(w, how, sample);
        });
    }

    /// A building beam placed by mistake could not be taken back: undo
    /// stayed disabled. The element list's delete removes it, and undo
    /// brings back what the delete took.
    void mistaken_beam_is_deleted_and_the_delete_undone()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("undo")));
            return;
        }
        if (journey::part() != QLatin1String("undo"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_undo"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("a construction at the left wall"));
            journey::choose_kind(j, QStringLiteral("SpeedButton35"));
            j.settle_after_calculation();
            // The beams are offered once the floor stands.
            j.step(QStringLiteral("place the floor"));
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.click(QStringLiteral("SpeedButton18"), main);
            journey::wait_offered(j, QStringLiteral("SpeedButton31"), statics);
            j.click(QStringLiteral("SpeedButton31"), statics);
            j.settle_after_calculation();
            const QStringList before = elements(j);
            j.check(before.size() >= 2, QStringLiteral("the wall and the floor were not placed:\n%1").arg(before.join(QLatin1Char('\n'))));

            j.step(QStringLiteral("place a concrete beam by mistake"));
            QWidget* beam = journey::open_placement_form(j, QStringLiteral("SpeedButton18"), QStringLiteral("SpeedButton27"),
                                                         QStringLiteral("Datenmodul_Wand"));
            // The form lays itself out for the beam a moment after it opens.
            j.settle(1500);
            j.type(QStringLiteral("Edit1"), QStringLiteral("1500"), Qt::Key_Tab, beam);
            j.shot(QStringLiteral("beam_form"), beam);
            j.click(QStringLiteral("BitBtn1"), beam);
            j.settle_after_calculation();
            const QStringList placed = elements(j);
            j.check(placed.size() == before.size() + 1,
                    QStringLiteral("the beam was not placed; the list shows\n%1").arg(placed.join(QLatin1Char('\n'))));
            int row = -1;
            for (int r = 0; r < placed.size(); ++r)
                if (!before.contains(placed[r]))
                    row = r + 1;
            j.check(row > 0, QStringLiteral("the new row is not found"));
            j.shot(QStringLiteral("beam_placed"), main);

            j.step(QStringLiteral("delete it in the element list"));
            journey::mark_element_row(j, row);
            QWidget* list = j.find(QStringLiteral("DBTeile"));
            j.click(QStringLiteral("Button1"), list);
            j.settle_after_calculation();
            j.check(elements(j) == before,
                    QStringLiteral("after the delete the list shows\n%1").arg(elements(j).join(QLatin1Char('\n'))));
            j.shot(QStringLiteral("beam_deleted"), main);

            j.step(QStringLiteral("Bearbeiten > Rückgängig brings the deleted beam back"));
            j.choose_menu({QStringLiteral("Bearbeiten"), QString::fromUtf8("Rückgängig")});
            j.settle_after_calculation();
            // Compared by what each row says: position and element (the
            // restored row comes back at the end of the table).
            const auto key = [](const QStringList& rows) {
                QStringList keys;
                for (const QString& r : rows) {
                    const QStringList c = r.split(QLatin1Char('|'));
                    keys << QStringList{c.value(0), c.value(1), c.value(4)}.join(QLatin1Char('|'));
                }
                keys.sort();
                return keys;
            };
            const QStringList back = key(elements(j));
            const QStringList expected = key(placed);
            j.check(back == expected, QStringLiteral("after undo the list shows\n%1\nnot\n%2").arg(back.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n'))));
            j.shot(QStringLiteral("delete_undone"), main);
        });
    }

    /// After "Neu" the L-bend's pipe panel still showed the previous pipe
    /// (60,3 x 2,90, 13,18 kg/m) beside empty fields.
    void fixed_point_panels_follow_new()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("fixed")));
            return;
        }
        if (journey::part() != QLatin1String("fixed"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_fixed"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the L-bend sample"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(bend && bend->isVisible(), QStringLiteral("the L-bend did not open"));
            j.shot(QStringLiteral("lbend_sample"), bend);
            const QStringList panels = {QStringLiteral("Panel39"), QStringLiteral("Panel30"), QStringLiteral("Panel22"),
                                        QStringLiteral("Panel13")};
            QStringList sample;
            for (const QString& p : panels)
                sample << j.read(p, bend).trimmed();
            j.check(sample[0].contains(QStringLiteral("60,3")) && sample[2] == QStringLiteral("13,18"),
                    QStringLiteral("the sample's pipe reads %1").arg(sample.join(QStringLiteral(" | "))));

            j.step(QStringLiteral("File > Neu"));
            j.answer_every_message(QMessageBox::No);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Neu")});
            j.settle(500);
            j.answer_every_message(QMessageBox::NoButton);
            j.shot(QStringLiteral("lbend_new"), bend);
            j.check(j.read(QStringLiteral("Edit2"), bend).isEmpty() && j.read(QStringLiteral("Edit12"), bend).isEmpty(),
                    QStringLiteral("the fields were not emptied"));
            QStringList now;
            for (const QString& p : panels)
                now << j.read(p, bend).trimmed();
            for (const QString& old : {QStringLiteral("60,3"), QStringLiteral("2,90"), QStringLiteral("13,18"), QStringLiteral("DIN")})
                j.check(!now.join(QLatin1Char('|')).contains(old),
                        QStringLiteral("after Neu the pipe panel still reads %1").arg(now.join(QStringLiteral(" | "))));
        });
    }
};

PONTIX_TEST_MAIN(TestSessionTools)
#include "tst_session_tools.moc"
