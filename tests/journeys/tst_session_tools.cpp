// The tools around a working session, as a user meets them: the statics
// tool row after leaving the module and coming back by every way; bad
// values typed into the placement dialogs and a fixed-point module; the
// non-modal selection windows closed by Escape, the close box and their
// own button; a building beam placed by mistake and taken away again; a
// ceiling deleted and brought back by undo; and a fixed-point module's pipe
// panel after "Neu".
#include "JourneyBuild.h"
#include "JourneyFace.h"

#include "TextLookup.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>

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
        journey::mouse_move(canvas, at - QPoint(8 * i, 0));
        Journey::settle(30);
    }
    journey::mouse_click(canvas, Qt::RightButton, Qt::NoModifier, at);
    Journey::settle(200);
    journey::mouse_click(canvas, Qt::LeftButton, Qt::NoModifier, at);
    Journey::settle(300);
}

// Everything a user reads on a module window: each shown control's text,
// tick, pressed state and whether it can be used, by designer name. The
// sketch and the status bar (the window's own state) stay out.
QMap<QString, QString> module_face(QWidget* window)
{
    QMap<QString, QString> face;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || !dynamic_cast<TControl*>(w) || !w->isVisibleTo(window))
            continue;
        if (name == QLatin1String("PaintBox1") || name == QLatin1String("StatusBar1"))
            continue;
        QString seen = journey::shown_text(w).trimmed();
        if (auto* c = dynamic_cast<TCheckBox*>(w))
            seen += c->checked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        if (auto* b = dynamic_cast<TSpeedButton*>(w))
            seen += b->down() ? QStringLiteral(" (down)") : QString();
        if (!w->isEnabled())
            seen += QStringLiteral(" (disabled)");
        face.insert(name, seen);
    }
    return face;
}

using journey::face_differences;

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
                    journey::mouse_move(canvas, QPoint(canvas->width() / 2 + 10 * i, canvas->height() / 2));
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

    /// A ceiling rail on three anchors whose ceiling was deleted and brought
    /// back by undo moved 9 mm down with everything on it: drawn without a
    /// ceiling the construction had taken the wall tools, and with the
    /// ceiling back the level refresh took the rail for a wall rail too
    /// near the ceiling. Undo brings back the construction as it was, and
    /// it calculates as before.
    void ceiling_deleted_and_undone_stays_where_it_was()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("ceiling_undo")));
            return;
        }
        if (journey::part() != QLatin1String("ceiling_undo"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_ceiling_undo"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("File > Open the ceiling rail on three anchors"));
            const QString file = journey::work_folder() + QStringLiteral("/ceiling_three.stk");
            QFile::remove(file);
            j.check(QFile::copy(QDir(qEnvironmentVariable("PONTIX_SOURCE_DIR")).filePath(QStringLiteral("tests/data/same_answer/ceiling_three.stk")), file),
                    QStringLiteral("the construction could not be copied"));
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            j.answer_file(file);
            j.choose_menu({QStringLiteral("Datei"), QString::fromUtf8("Öffnen")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
            j.settle_after_calculation();
            const QStringList opened = elements(j);
            journey::press_results_and_auto(j);
            j.click(QStringLiteral("SpeedButton7"), main);
            j.settle(500);
            const QStringList results = journey::results_page_values(j);
            j.shot(QStringLiteral("opened"), main);

            j.step(QStringLiteral("delete the ceiling in the element list"));
            elements(j);   // the list shown
            // The calculation that follows says the rail no longer stands.
            j.answer_every_message(QMessageBox::Ok);
            journey::delete_listed_row(j, 10, QStringLiteral("WaD"), QStringLiteral("ceiling"));
            j.settle_after_calculation();
            j.answer_every_message(QMessageBox::NoButton);
            j.check(elements(j).size() == opened.size() - 1, QStringLiteral("the ceiling was not deleted"));

            j.step(QStringLiteral("Bearbeiten > Rückgängig brings the ceiling back"));
            j.choose_menu({QStringLiteral("Bearbeiten"), QString::fromUtf8("Rückgängig")});
            // The refresh timers have their say.
            j.settle_after_calculation();
            j.settle_after_calculation();
            const auto placed = [](QStringList rows) {
                for (QString& r : rows)
                    r = r.section(QLatin1Char('|'), 0, 1) + QLatin1Char('|') + r.section(QLatin1Char('|'), 4, 4);
                rows.sort();
                return rows;
            };
            const QStringList back = elements(j);
            j.shot(QStringLiteral("undone"), main);
            j.check(placed(back) == placed(opened), QStringLiteral("after undo the list shows\n%1\nnot\n%2")
                                                        .arg(back.join(QLatin1Char('\n')), opened.join(QLatin1Char('\n'))));
            journey::press_results_and_auto(j);
            j.click(QStringLiteral("SpeedButton7"), main);
            j.settle(500);
            const QStringList again = journey::results_page_values(j);
            j.check(again == results, QStringLiteral("calculated after undo: %1, as opened: %2").arg(again.join(QStringLiteral(" / ")), results.join(QStringLiteral(" / "))));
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
    /// After "Neu" every module still showed the previous project's
    /// insulation, its "mit Isolierung" tick and its temperatures beside
    /// emptied fields. What a module shows after "Neu" is what it shows when
    /// started fresh, read control by control from the screen.
    void every_fixed_point_module_shows_a_new_project_after_new()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("fixed_all")));
            return;
        }
        if (journey::part() != QLatin1String("fixed_all"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_fixed_new"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const struct {
                const char* name;
                const char* start;
                const char* sample;
                const char* window;
            } modules[] = {{"lbend", "SpeedButton33", "SpeedButton47", "LBogen"},
                           {"ubend", "SpeedButton1", "SpeedButton48", "UBogen"},
                           {"axial", "SpeedButton3", "SpeedButton49", "Axial"},
                           {"trestle", "SpeedButton8", "SpeedButton50", "Festp_01"}};
            QStringList found;
            for (const auto& m : modules) {
                const QString name = QString::fromLatin1(m.name);
                j.step(QStringLiteral("%1: started fresh").arg(name));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Festpunkte"), main);
                j.click(QString::fromLatin1(m.start), main);
                j.wait_for([&] { QWidget* w = j.find(QString::fromLatin1(m.window)); return w && w->isVisible(); },
                           QStringLiteral("the module window %1").arg(QLatin1String(m.window)));
                j.settle(300);
                QWidget* w = j.find(QString::fromLatin1(m.window));
                j.shot(name + QStringLiteral("_fresh"), w);
                const QMap<QString, QString> fresh = module_face(w);

                j.step(QStringLiteral("%1: its sample").arg(name));
                j.answer_every_message(QMessageBox::No);
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
                j.click(QString::fromLatin1(m.sample), main);
                j.settle(500);
                j.answer_every_message(QMessageBox::NoButton);
                j.shot(name + QStringLiteral("_sample"), w);
                j.check(face_differences(fresh, module_face(w)).size() > 3,
                        QStringLiteral("the %1 sample shows little more than a fresh start").arg(name));

                j.step(QStringLiteral("%1: File > Neu").arg(name));
                j.answer_every_message(QMessageBox::No);
                j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Neu")});
                j.settle(500);
                j.answer_every_message(QMessageBox::NoButton);
                j.shot(name + QStringLiteral("_new"), w);
                QMap<QString, QString> want = fresh, got = module_face(w);
                // The title is the one "Neu" gives. The trestle's "Neu"
                // formats its inputs and recalculates: the force, diameter,
                // wall and span read 0, the distance stays empty, and the
                // results are those of that calculation, its parts list
                // (StringGrid1 in the results panel) included.
                QStringList notFresh = {QStringLiteral("Panel34")};
                if (name == QLatin1String("trestle")) {
                    for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4"})
                        if (journey::shown_number(got.value(QLatin1String(e))) != 0)
                            found << QStringLiteral("after Neu the trestle's %1 reads \"%2\"").arg(QLatin1String(e), got.value(QLatin1String(e)));
                    // No pipe, no weight.
                    if (journey::shown_number(got.value(QStringLiteral("Panel16"))) != 0)
                        found << QStringLiteral("after Neu the trestle's pipe weighs \"%1\"").arg(got.value(QStringLiteral("Panel16")));
                    if (!got.value(QStringLiteral("Edit5")).isEmpty())
                        found << QStringLiteral("after Neu the trestle's distance reads \"%1\"").arg(got.value(QStringLiteral("Edit5")));
                    notFresh << QStringList{QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("Edit4"),
                                            QStringLiteral("Edit5"), QStringLiteral("Panel16"), QStringLiteral("Panel17"), QStringLiteral("Panel18"), QStringLiteral("Panel20"),
                                            QStringLiteral("Panel21"), QStringLiteral("Panel22"), QStringLiteral("Panel24"), QStringLiteral("Panel25"),
                                            QStringLiteral("Panel26"), QStringLiteral("Panel27"), QStringLiteral("Panel28"), QStringLiteral("Panel39"),
                                            QStringLiteral("Panel50"), QStringLiteral("StringGrid1")};
                }
                for (const QString& n : notFresh)
                    want.remove(n), got.remove(n);
                const QStringList left = face_differences(want, got);
                if (!left.isEmpty())
                    found << QStringLiteral("after Neu the %1 shows what a fresh start does not:\n%2")
                                 .arg(name, left.join(QLatin1Char('\n')));

                j.step(QStringLiteral("%1: File > Beenden").arg(name));
                j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Beenden")});
                j.settle(300);
                j.answer_every_message(QMessageBox::NoButton);
            }
            j.check(found.isEmpty(), found.join(QLatin1Char('\n')));
        });
    }
    /// The rail's picture under the pointer left a grey rectangle over the
    /// drawing when the rail selection was closed by its close box, and the
    /// rail stayed armed. The picture is brought up as a user does (the rail
    /// selection open, the pointer over the drawing), the selection closed
    /// by Escape and by its close box; then the screen where the picture
    /// stood shows the drawing again, and a right click places nothing.
    void rail_picture_goes_with_its_selection_window()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("rail_picture")));
            return;
        }
        if (journey::part() != QLatin1String("rail_picture"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_rail_picture"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("a construction at the left wall, no rail yet"));
            journey::choose_kind(j, QStringLiteral("SpeedButton35"));
            j.settle_after_calculation();
            const QStringList wall = elements(j);
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            const QRect drawing(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
            const auto grab = [](const QRect& r) {
                return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
            };
            for (const bool escape : {true, false}) {
                const QString how = escape ? QStringLiteral("escape") : QStringLiteral("closebox");
                j.step(QStringLiteral("the rail selection open, the pointer over the drawing (%1)").arg(how));
                // The element list is closed by its close box first: the
                // rail's palette button closes it, and the drawing is
                // compared without it.
                if (QWidget* list = j.find(QStringLiteral("DBTeile")); list && list->isVisible()) {
                    list->close();
                    j.settle(300);
                }
                // The desktop repaints what the closed list covered once the
                // program has drawn it anew: the screen is read until it
                // shows what the canvas draws.
                QImage before;
                Journey::comes_within(Journey::kDesktopDeadlineMs, [&] {
                    before = grab(drawing);
                    return before == canvas->grab().toImage().convertToFormat(before.format());
                });
                QWidget* form = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                                             QStringLiteral("Datenmodul_NC"));
                // A place of the drawing the selection window leaves free,
                // looked for anew at each move: the window manager may still
                // be placing the window.
                const auto free_place = [canvas] {
                    for (int y = canvas->height() / 3; y < canvas->height() - 20; y += 20)
                        for (int x = canvas->width() - 80; x > 40; x -= 20)
                            if (QApplication::widgetAt(canvas->mapToGlobal(QPoint(x, y))) == canvas &&
                                QApplication::widgetAt(canvas->mapToGlobal(QPoint(x - 60, y))) == canvas)
                                return QPoint(x, y);
                    return QPoint(-1, -1);
                };
                j.check(free_place().x() >= 0, QStringLiteral("the rail selection covers the whole drawing"));
                QWidget* picture = nullptr;
                for (int i = 0; i < 10 && !(picture && picture->isVisible()); ++i) {
                    const QPoint free = free_place();
                    journey::mouse_move(canvas, free - QPoint(6 * i, 0));
                    Journey::settle(40);
                    picture = j.find(QStringLiteral("Image_BT"));
                }
                const auto tag_of = [&j](const char* name, const char* within) {
                    auto* c = dynamic_cast<TControl*>(j.find(QLatin1String(name), j.find(QLatin1String(within))));
                    return c ? QString::number(c->tag()) + QLatin1Char('/') + c->caption() + (c->isEnabled() ? QString() : QStringLiteral("(disabled)"))
                             : QStringLiteral("none");
                };
                j.check(picture && picture->isVisible(),
                        QStringLiteral("the rail's picture did not follow the pointer (mode %1, palette %2, hover %3, rail panel %4, x %5)")
                            .arg(tag_of("PaintBox1", "Graph01"), tag_of("Panel6", "Statik1"), tag_of("Panel22", "ZelPlan"),
                                 tag_of("Panel3", "Datenmodul_NC"), j.read(QStringLiteral("Edit1"), j.find(QStringLiteral("Graph01"))))
                            + QStringLiteral(" under the pointer %1 in %2; picture %3 at %4,%5 %6x%7 parent %8")
                                  .arg(QApplication::widgetAt(QCursor::pos()) ? QApplication::widgetAt(QCursor::pos())->objectName() : QStringLiteral("-"),
                                       QApplication::widgetAt(QCursor::pos()) ? QApplication::widgetAt(QCursor::pos())->window()->objectName() : QStringLiteral("-"),
                                       picture ? QStringLiteral("exists") : QStringLiteral("none"))
                                  .arg(picture ? picture->x() : 0).arg(picture ? picture->y() : 0)
                                  .arg(picture ? picture->width() : 0).arg(picture ? picture->height() : 0)
                                  .arg(picture && picture->parentWidget() ? picture->parentWidget()->objectName() : QStringLiteral("-")));
                j.settle(200);
                // The picture is a window of its own: shown the first time, it
                // stands where the window manager maps it until the place the
                // program gave it beside the pointer is granted.
                QRect spot;
                const auto beside_pointer = [&] {
                    spot = QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size()).intersected(drawing);
                    return !spot.isEmpty();
                };
                QTest::qWaitFor(beside_pointer, Journey::kDesktopDeadlineMs);
                j.check(beside_pointer(), QStringLiteral("the rail's picture stands outside the drawing (at %1,%2, %3x%4)")
                                              .arg(picture->mapToGlobal(QPoint(0, 0)).x())
                                              .arg(picture->mapToGlobal(QPoint(0, 0)).y())
                                              .arg(picture->width())
                                              .arg(picture->height()));
                j.shot(QStringLiteral("rail_picture_%1").arg(how), main);
                // The picture is a window of its own above the drawing: the
                // screen shows it, a grab of the main window does not.
                if (const QString pictures = qEnvironmentVariable("PONTIX_SCREENSHOTS"); !pictures.isEmpty())
                    grab(drawing).save(pictures + QStringLiteral("/tools_rail_picture_screen_shown_%1.png").arg(how));

                j.step(QStringLiteral("close the rail selection: %1").arg(how));
                if (escape)
                    j.press_key(form, Qt::Key_Escape, QStringLiteral("Datenmodul_NC"));
                else
                    form->close();   // the window's close box
                j.settle(300);
                j.check(!form->isVisible(), QStringLiteral("the rail selection stayed open"));
                j.check(!shown(j, QStringLiteral("Image_BT")), QStringLiteral("the rail's picture stays over the drawing"));
                // The screen shows the drawing as it was before the selection
                // opened: where the picture stood and everywhere else, no grey
                // block left over.
                // The desktop repaints what the closed window covered when the
                // program has drawn it anew: the screen is read until it shows
                // the drawing again, or the desktop's time is up.
                QImage after;
                const auto same_share = [&](const QRect& area) {
                    qsizetype same = 0;
                    for (int y = area.top(); y <= area.bottom(); ++y)
                        for (int x = area.left(); x <= area.right(); ++x)
                            same += after.pixel(x, y) == before.pixel(x, y);
                    return double(same) / double(std::max<qsizetype>(1, qsizetype(area.width()) * area.height()));
                };
                double atPicture = 0, whole = 0;
                Journey::comes_within(Journey::kDesktopDeadlineMs, [&] {
                    after = grab(drawing);
                    atPicture = same_share(spot.translated(-drawing.topLeft()));
                    whole = same_share(QRect(QPoint(0, 0), drawing.size()));
                    return atPicture > 0.99 && whole > 0.99;
                });
                const QString pictures = qEnvironmentVariable("PONTIX_SCREENSHOTS");
                if (!pictures.isEmpty()) {
                    before.save(pictures + QStringLiteral("/tools_rail_picture_screen_before_%1.png").arg(how));
                    after.save(pictures + QStringLiteral("/tools_rail_picture_screen_after_%1.png").arg(how));
                }
                // The largest block of changed pixels, by rows and columns.
                QRect changed;
                for (int y = 0; y < after.height(); ++y)
                    for (int x = 0; x < after.width(); ++x)
                        if (after.pixel(x, y) != before.pixel(x, y))
                            changed |= QRect(x, y, 1, 1);
                j.shot(QStringLiteral("rail_picture_closed_%1").arg(how), main);
                j.check(atPicture > 0.99 && whole > 0.99,
                        QStringLiteral("after closing, the drawing is %1 % as before where the picture stood (%2,%3 %4x%5) and %6 % as a whole; changed: %7,%8 %9x%10")
                            .arg(atPicture * 100, 0, 'f', 1).arg(spot.x()).arg(spot.y()).arg(spot.width()).arg(spot.height())
                            .arg(whole * 100, 0, 'f', 1).arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height()));

                j.step(QStringLiteral("a right click in the drawing after %1").arg(how));
                click_empty_canvas(j);
                j.check(!shown(j, QStringLiteral("Image_BT")), QStringLiteral("the drawing carries the rail on"));
                j.check(!shown(j, QStringLiteral("Datenmodul_NC")), QStringLiteral("the click opened the rail selection again"));
                j.check(elements(j) == wall,
                        QStringLiteral("the click after closing placed something:\n%1").arg(elements(j).join(QLatin1Char('\n'))));
            }
        });
    }
    /// A load placed through the force dialog did not show in the open
    /// element list until its window was activated; a holder did.
    void placed_load_shows_in_the_element_list_at_once()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("session_tools"), QStringLiteral("load_list")));
            return;
        }
        if (journey::part() != QLatin1String("load_list"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("tools_load_list"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("the rail between two walls, its element list open"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();
            const QStringList before = elements(j);
            j.check(shown(j, QStringLiteral("DBTeile")), QStringLiteral("the element list is not open"));

            j.step(QStringLiteral("a point load through the force dialog"));
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("2000"), QStringLiteral("0,3"));
            // Read as it stands, without activating the list's window.
            const QStringList after = journey::element_rows(j);
            j.shot(QStringLiteral("load_listed"), main);
            j.check(after.size() == before.size() + 1,
                    QStringLiteral("the element list shows %1 rows after the load, %2 before:\n%3")
                        .arg(after.size()).arg(before.size()).arg(after.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestSessionTools)
#include "tst_session_tools.moc"
